#include "engine/assets/Asset.h"

namespace engine {

void Asset::DestroyImmediate() {
}

} // namespace engine
