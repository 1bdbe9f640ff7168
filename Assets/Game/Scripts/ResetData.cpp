#include "Assets/Game/Scripts/ResetData.h"

#include "engine/platform/PlayerPrefs.h"

#include "Assets/Game/Scripts/SaveLoad.h"

void ResetData::Start() {
    settings = GetComponentInParent<Settings>();
}

void ResetData::ResetFullGame() {
    // The table in memory goes with the file, so nothing of the old progress is written back
    // before the reload.
    SaveLoad::ResetProgress();
    settings->hasToReload = true;
    engine::PlayerPrefs::DeleteAll();
}
