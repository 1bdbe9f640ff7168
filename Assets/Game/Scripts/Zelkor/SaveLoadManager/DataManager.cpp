/*
 * Moves tagged CBOR records between memory and files in the data folder. Saving ends in WriteBytes
 * and loading begins in ReadRecord, while the header's templates convert to and from the record
 * type. PathOf alone decides where a name is stored, so the operations agree on the file.
 */
#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/DataManager.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/File.h"

namespace Zelkor::SaveLoadManager {

namespace {
constexpr const char* kExtension = ".zelk";
}

bool DataManager::HasFileExists(const std::string& fileName) {
    return engine::File::Exists(PathOf(fileName));
}

void DataManager::Delete(const std::string& fileName) {
    // Deleting a name that was never saved does nothing.
    if (HasFileExists(fileName)) {
        engine::File::Delete(PathOf(fileName));
    }
}

std::filesystem::path DataManager::PathOf(const std::string& fileName) {
    // For "GameData" this gives the data folder followed by "/GameData.zelk".
    return engine::DataFolder::path().string() + "/" + fileName + kExtension;
}

void DataManager::WriteBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    // The file call takes text, so the bytes are copied one for one into a string, which can hold
    // zeros and other non-text values.
    const std::string text(bytes.begin(), bytes.end());
    if (!engine::File::WriteAllText(PathOf(fileName), text)) {
        throw std::runtime_error(PathOf(fileName).string() + ": could not be written");
    }
}

nlohmann::json DataManager::ReadRecord(const std::string& fileName, const std::string& typeName) {
    const std::filesystem::path path = PathOf(fileName);
    const auto text = engine::File::ReadAllText(path);
    if (!text) {
        throw std::runtime_error(path.string() + ": no such file or it cannot be read");
    }
    nlohmann::json record;
    try {
        record = nlohmann::json::from_cbor(*text);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(path.string() + ": not a data file: " + error.what());
    }
    // value() throws on anything but an object, so the object test has to come first. The tag is a
    // typeid name, so renaming a record type normally makes its earlier files fail here.
    if (!record.is_object() || record.value("type", std::string()) != typeName) {
        throw std::runtime_error(path.string() + ": holds another kind of record");
    }
    return record;
}

} // namespace Zelkor::SaveLoadManager
