#pragma once

namespace looplegion {

// Adds the "settings" section to the end-of-run dump: whether the settings screen is open and which
// panel it shows, every stored setting (save-file keys and stored preferences), the sound manager's
// mute state, levels and mixer parameters, the quality tier with its render scale, and the level
// theme in use. Idempotent.
void AddSettingsStateSection();

} // namespace looplegion
