/*
 * Opens the item to capture at Start, overwriting any earlier value.
 */
#include "Assets/Game/Scripts/Capturable/CapturableItemBase.h"

namespace Assets::Game::Scripts::Capturable {

void CapturableItemBase::Start() {
    CanCapturable = true;
}

} // namespace Assets::Game::Scripts::Capturable
