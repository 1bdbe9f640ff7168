#pragma once

#include <string>
#include <vector>

#include "engine/assets/LoadContext.h"

#include "engine/scene/Object.h"

namespace engine {

// A shared data asset (events, variables, settings tables): loaded once from its file, alive for
// the whole run, untouched by scene loads. Owned by the AssetDatabase.
class Asset : public Object {
public:
    // The content-relative path it was loaded from; empty for assets made in code.
    const std::string& path() const { return path_; }

    // Called once after the asset's fields have been read.
    virtual void OnAssetLoaded() {}
    // Problems found by OnAssetLoaded between fields (an unknown state name, a broken tree...);
    // any makes the load fail with these messages.
    virtual std::vector<LoadError> LoadProblems() const { return {}; }

    // Assets are not destroyed by play; this only releases one the database no longer lists.
    void DestroyImmediate() override;

private:
    friend class AssetDatabase;
    std::string path_;
};

} // namespace engine
