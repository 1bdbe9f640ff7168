#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Area/MapTileDecorator.h"
#include "Assets/Game/Scripts/Area/TreeScripts.h"
#include "Assets/Game/Scripts/Capturable/ICapturableZone.h"
#include "Assets/Game/Scripts/Managers/Team.h"
#include "Assets/Game/Scripts/TeamType.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"

namespace Assets::Game::Scripts::Area {

// A piece of territory with its floor, trees and zones, shown in its owner's colours or locked
// grey while the owner is an inactive team. Zones and trees are the active ones found below the
// tile when it is created; ones switched off then are never painted. Each zone's ZoneController
// is the one on the zone's own object.
class MapTile : public engine::Behaviour {
public:
    TeamType Owner = TeamType::None;
    engine::Ref<MapTileDecorator> Decorator;
    engine::Ref<engine::Collider> _mapTileCollider; // its object is on while the owner is inactive
    std::vector<engine::Ref<Capturable::ICapturableZone>> CapturableItems;
    engine::Ref<engine::MeshRenderer> m_Renderer;
    std::vector<engine::Ref<Area::TreeScripts>> TreeScripts;
    engine::Ref<engine::GameObject> LockedUI; // optional

    // Full paint for the team, in its colours if it is active, else locked.
    void SetFirstOwner(const Managers::Team& team);
    // Hand-over after a main base fell: zones other than Main become Normal and lose their
    // opponent soldiers; the collider and LockedUI are left alone. The flag has no effect.
    void SetFirstOwner(const Managers::Team& team, bool isCallingFromStart);
    void SetColorMaterial(engine::Material* material);
    void SetColorMaterial(TeamType team);
    void SetOwner(TeamType team);
    void OnItemCaptured(Capturable::ICapturable& capturedItem);
    void CapturableItemsFunction(const Managers::Team& team);

    void Awake() override;
    void Start() override;

private:
    static Zone::ZoneController& ControllerOf(Capturable::ICapturableZone& zone);
    static void PaintOwnedZone(Zone::ZoneController& zone, const Managers::TeamInfo& info);
    void PaintTrees(engine::Material* material);
    // The decorator on this object, if any; a configured one elsewhere stays otherwise.
    void FetchDecorator();
};

} // namespace Assets::Game::Scripts::Area
