/*
 * Fills the settings screen's level field from the saved counter and writes an edited number back.
 * Start finds the Settings parent that OnValueChanged later flags, so it must have run before an
 * edit arrives.
 */
#include "Assets/Game/Scripts/LevelNumber.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"

#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"

void LevelNumber::Start() {
    settings = GetComponentInParent<Settings>();
    // The field starts with the level counter the next start would play.
    if (auto* field = GetComponentInChildren<engine::InputField>(true)) {
        field->SetTextWithoutNotify(std::to_string(SaveLoad::Fetch(SaveKeys::_level)));
    }
}

void LevelNumber::OnValueChanged(const std::string& value) {
    int level = 0;
    const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), level);
    // from_chars skips no spaces and takes no plus sign. The end check refuses "12a", which would
    // otherwise read as 12, and a number too large for an int comes back as an error.
    if (value.empty() || error != std::errc() || last != value.data() + value.size()) {
        engine::Log::Warning("Settings: the level number \"" + value +
                             "\" is not a whole number; nothing changed");
        return;
    }
    if (level < 1) {
        engine::Log::Warning("Settings: the level number " + value + " is below 1; nothing changed");
        return;
    }
    SaveLoad::Save(SaveKeys::_level.Key, level);
    SaveLoad::SaveProgress();
    settings->hasToReload = true;
}
