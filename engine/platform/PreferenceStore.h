#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace engine {

// A key-to-int32 table persisted as one JSON object file, rewritten atomically after every change.
// A damaged file is copied aside (".corrupt"), reported once and replaced by an empty table; when
// no copy can be made, the file is left alone and the table lives in memory only.
class PreferenceStore {
public:
    // Reads the file now; a missing file is an empty store.
    explicit PreferenceStore(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

    bool HasKey(const std::string& key) const;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    // The setters change the table even when the write fails; they return whether the file was written.
    bool SetInt(const std::string& key, std::int32_t value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

private:
    void Load();
    bool Save() const;

    std::filesystem::path file_;
    std::map<std::string, std::int32_t> values_;
    bool held_ = false; // the damaged file on disk has no copy yet: do not replace it
};

} // namespace engine
