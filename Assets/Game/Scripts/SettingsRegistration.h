#pragma once

// Registers the settings screen and its panels, the sound manager and its sound set, the quality
// tiers and the level themes. Idempotent.
void RegisterSettingsTypes();
