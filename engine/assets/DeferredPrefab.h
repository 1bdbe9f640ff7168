#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadContext.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/scene/DeferredContent.h"

namespace engine {

// A prefab instance of a loaded file, built only when its placeholder first becomes active: the
// instance's description (copied from the file), where it sat in the file, and the file's ids.
// Problems found then are logged with the file and the path, as a load would report them.
class DeferredPrefab final : public DeferredContent {
public:
    DeferredPrefab(std::string file, std::vector<std::string> steps, const Json& description);
    ~DeferredPrefab() override;

    // The file's ids, once its load has registered them all.
    void SetIds(std::shared_ptr<const ObjectBuilder::Ids> ids) { ids_ = std::move(ids); }
    void Build(GameObject& object) override;

private:
    std::string file_;
    std::vector<std::string> steps_;
    std::unique_ptr<const Json> description_;
    std::shared_ptr<const ObjectBuilder::Ids> ids_;
};

} // namespace engine
