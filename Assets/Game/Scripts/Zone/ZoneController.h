#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

#include "Assets/Game/Scripts/Capturable/ICapturableZone.h"
#include "Assets/Game/Scripts/MedalType.h"
#include "Assets/Game/Scripts/TeamType.h"
#include "Assets/Game/Scripts/Zone/IZoneFlag.h"
#include "Assets/Game/Scripts/Zone/IZoneMedalSpawner.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItemsController.h"
#include "Assets/Game/Scripts/Zone/ZoneLockedInBase.h"
#include "Assets/Game/Scripts/ZoneType.h"

namespace Assets::Game::Scripts::States::RebuildArea {
class RebuildAreaReferences;
}

namespace Assets::Game::Scripts::Zone {

// A zone's shape (normal, locked, destroyed), its floor paint and its owner's base items. Sits on
// the object of the zone's capturable component; the medal spawner there is optional.
class ZoneController : public engine::Behaviour {
public:
    static constexpr float kRebuildAreaDelay = 5.0f; // real seconds after destruction

    bool RebuildableArea = false;
    ::MedalType MedalType = ::MedalType::Bronze;
    std::int32_t RewardMedalCount = 0;
    std::int32_t ReconstructMoneyAmount = 0;
    engine::Ref<States::RebuildArea::RebuildAreaReferences> RebuildAreaReferences;
    engine::Ref<Zone::ZoneEngagementItemsController> ZoneEngagementItemsController;
    engine::Ref<engine::Renderer> DottedLine;
    engine::Ref<engine::Renderer> Inside;
    engine::Ref<engine::GameObject> ZoneNormalTransform;
    engine::Ref<engine::GameObject> ZoneLockedTransform;
    engine::Ref<engine::GameObject> ZoneDestroyedTransform;
    engine::Ref<Zone::ZoneLockedInBase> ZoneLockedInBase;
    engine::Ref<engine::GameObject> PlayerNormalZone;
    engine::Ref<engine::GameObject> OpponentNormalZone;
    engine::Ref<engine::GameObject> RebuildArea;
    engine::Ref<engine::GameObject> CanvasPrice; // kept for the scene; the rebuild area owns its label
    engine::Ref<engine::Collider> _collider;
    ZoneType _currentZoneType = ZoneType::Normal;
    engine::Ref<IZoneFlag> Flag; // kept for the scene; the active set's flag is the one used
    engine::Ref<Capturable::ICapturableZone> _capturableZone;
    engine::Ref<IZoneMedalSpawner> _starMedalController;

    void Awake() override;
    // Prices the rebuild area from ReconstructMoneyAmount.
    void Start() override;
    void OnDestroy() override;

    ZoneType GetCurrentZoneType() const { return _currentZoneType; }
    // Repeating a type repeats its effects: each change to Destroyed drops the medals again.
    void ChangeZone(ZoneType type);
    void ActivateOwnerItems(TeamType teamName);
    void SetDottedLineMaterial(engine::Material* material);
    void SetInsideMaterial(engine::Material* material);
    // Not locked: needs an active engagement set.
    void SetBaseItemsMaterials(engine::Material* material, bool isLockedBase);
    // Needs an active engagement set; soldiers that cannot be recoloured are skipped.
    void SetBaseCharactersMaterials(engine::Material* material);
    void TagsAppear(std::int32_t count);
    // Real seconds; a change to Normal or Locked before then cancels it.
    void OpenRebuildArea(float seconds);
    void CloseRebuildArea();
    void ToggleCollider(bool enabled);
    void FallTheFlag();
    void RaiseTheFlag();

private:
    void ShowShape(bool normal, bool locked, bool destroyed);
    // Throws MissingReferenceError when neither set is switched on.
    ZoneEngagementItems& ActiveEngagementItems() const;

    engine::TweenHandle _rebuildAreaOpening;
};

} // namespace Assets::Game::Scripts::Zone
