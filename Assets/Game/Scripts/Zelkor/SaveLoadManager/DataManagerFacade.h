/*
 * Offers saving, loading, existence checks and deletion through one object that owns its data
 * manager.
 */
#pragma once

#include <string>

#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/DataManager.h"

namespace Zelkor::SaveLoadManager {

// Forwards to its data manager.
class DataManagerFacade {
public:
    Zelkor::SaveLoadManager::DataManager DataManager;

    template <class T> void Save(const T& data, const std::string& fileName) {
        DataManager.SaveData(data, fileName);
    }
    // T appears only in the return type and cannot be deduced, so callers name it, as in
    // Load<GameData>(name).
    template <class T> T Load(const std::string& fileName) { return DataManager.LoadData<T>(fileName); }
    bool HasFileExists(const std::string& fileName) { return DataManager.HasFileExists(fileName); }
    void Delete(const std::string& fileName) { DataManager.Delete(fileName); }
};

} // namespace Zelkor::SaveLoadManager
