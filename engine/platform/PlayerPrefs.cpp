/*
 * Forwards static preference calls to one PreferenceStore held in a function-local static. Each
 * access goes through store(), which builds the store when the pointer is empty, so Reload only
 * has to drop it.
 */
#include "engine/platform/PlayerPrefs.h"

#include <memory>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

namespace {

std::unique_ptr<PreferenceStore>& Instance() {
    static std::unique_ptr<PreferenceStore> instance;
    return instance;
}

} // namespace

PreferenceStore& PlayerPrefs::store() {
    std::unique_ptr<PreferenceStore>& instance = Instance();
    if (!instance) {
        instance = std::make_unique<PreferenceStore>(DataFolder::PathOf(kFileName));
    }
    return *instance;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return store().HasKey(key);
}

std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
    return store().GetInt(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
    store().SetInt(key, value);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    store().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    store().DeleteAll();
}

// References obtained earlier from store() dangle after this, so fetch the store again instead of
// keeping one.
void PlayerPrefs::Reload() {
    Instance().reset();
}

} // namespace engine
