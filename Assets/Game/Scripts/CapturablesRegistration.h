#pragma once

// Registers the capturable zones and humans, flags, medal spawners and capture effects. Idempotent.
void RegisterCapturableTypes();
