#pragma once

// Registers the zone components and the squad's capture controller. Idempotent.
void RegisterCaptureTypes();
