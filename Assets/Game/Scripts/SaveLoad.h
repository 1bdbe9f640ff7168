#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Assets/Game/Scripts/JsonHelper.h"
#include "Assets/Game/Scripts/SaveKeys.h"

// The typed key-value store for progress and settings: a process-wide table from key text to
// encoded value text, loaded lazily from <data folder>/SaveData.json at the first access of a run
// and written back whole by SaveProgress. The file carries a SHA-256 digest of its entries; a file
// that fails the digest or cannot be read as a save record is set aside and progress restarts.
// A file that can be neither read nor set aside is never touched: the run keeps its progress in
// memory and SaveProgress leaves the file alone.
class SaveLoad {
public:
    struct DictionaryParsing {
        std::string _key;
        std::string _value;
    };
    struct SavedInformation {
        std::string hashValue; // 64 lowercase hex digits
        std::vector<DictionaryParsing> _savedData;
    };

    static inline const std::string fileName = "SaveData";

    // The stored value, or the key's default; never writes. A value that does not decode as T
    // throws nlohmann::json::exception.
    template <class T> static T Fetch(const SaveKeys::Keys<T>& key) {
        EnsureLoaded();
        const std::string* stored = Find(key.Key);
        if (stored == nullptr) {
            return key.defaultValue;
        }
        return JsonHelper::FromJson<T>(*stored).at(0);
    }

    // Replaces the key's value in memory; SaveProgress writes it.
    template <class T> static void Save(const std::string& key, const T& value) {
        EnsureLoaded();
        Store(key, JsonHelper::ToJson(std::vector<T>{value}, false));
    }

    // Writes the whole table, atomically; a failed write throws std::runtime_error.
    static void SaveProgress();
    // For a value the game cannot use: copies the file aside, drops the key and writes the rest.
    // Returns the copy's path; nullopt when there was no file to copy or the copy failed (then
    // the file is left alone and the key dropped in memory only).
    static std::optional<std::filesystem::path> SetAside(const std::string& key);
    static void LoadProgress();
    // Deletes the file only; the table in memory stays.
    static void DeleteProgress();
    // Deletes the file and empties the table, which then counts as loaded: a full reset.
    static void ResetProgress();
    static std::filesystem::path GetPath();
    static std::string HashGenerator(const std::string& saveContent);

    static bool isProgressLoaded();
    // Forgets the table as at the start of the process; the next access reads the file again.
    static void Reload();

private:
    static void EnsureLoaded();
    static const std::string* Find(const std::string& key);
    static void Store(const std::string& key, std::string value);
};
