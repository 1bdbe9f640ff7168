#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zelkor::SaveLoadManager {

// Whole records in binary files "<data folder>/<fileName>.zelk": CBOR of {"type", "value"}, where
// the type tag makes a load as the wrong record type an error. Records need JSON conversions.
// Failures throw std::runtime_error naming the file.
class DataManager {
public:
    template <class T> void SaveData(const T& gameData, const std::string& fileName) {
        const nlohmann::json record = {{"type", typeid(T).name()}, {"value", gameData}};
        WriteBytes(fileName, nlohmann::json::to_cbor(record));
    }

    // Callers check HasFileExists first: a missing file throws.
    template <class T> T LoadData(const std::string& fileName) {
        const nlohmann::json record = ReadRecord(fileName, typeid(T).name());
        try {
            return record.at("value").get<T>();
        } catch (const nlohmann::json::exception& error) {
            throw std::runtime_error(PathOf(fileName).string() + ": not a valid record: " + error.what());
        }
    }

    bool HasFileExists(const std::string& fileName);
    void Delete(const std::string& fileName);

    static std::filesystem::path PathOf(const std::string& fileName);

private:
    static void WriteBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
    static nlohmann::json ReadRecord(const std::string& fileName, const std::string& typeName);
};

} // namespace Zelkor::SaveLoadManager
