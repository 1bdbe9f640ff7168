/*
 * Calls six engine registration functions, base types first; navigation is not among them, so a
 * table that needs it registers it separately, as RegisterEnemyTypes does.
 */
#include "Assets/Game/Scripts/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/assets/BaseTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTypes.h"

void RegisterEngineTypesForGame() {
    engine::RegisterBaseTypes();
    engine::RegisterTweenSystem();
    engine::RegisterPhysicsTypes();
    engine::RegisterAnimTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
}
