#pragma once

#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/TeamType.h"

namespace Assets::Game::Scripts::Managers {
struct TeamInfo;
} // namespace Assets::Game::Scripts::Managers

namespace Assets::Game::Scripts::Capturable {

// Anything the squad can take by encircling it: a zone (captured with a team) or a base
// defender (captured without one). An unsupported overload throws engine::NotImplementedError.
class ICapturable {
public:
    virtual ~ICapturable() = default;
    virtual void Captured() = 0;
    virtual void Captured(TeamType team) = 0;
    virtual void SetOwner(const Managers::TeamInfo& team) = 0;
    virtual void SetOwner(TeamType team) = 0;
    virtual bool GetCanCapturable() = 0;
    virtual TeamType GetOwner() = 0;
    // The object the item sits on; never null while the item exists.
    virtual engine::GameObject* GetSceneObject() = 0;
    virtual void SetCanCapturable(bool canCapturable) = 0;
};

} // namespace Assets::Game::Scripts::Capturable
