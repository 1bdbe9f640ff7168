#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

// The button that ends the recruit screen and starts play.
class ChooseCompleteButton : public engine::Behaviour {
public:
    static inline engine::Ref<ChooseCompleteButton> instance;
    engine::Ref<engine::Transform> RecruitableSoldiersParent; // kept for the scene; not read
    engine::Ref<engine::Transform> InputController;

    static ChooseCompleteButton* Instance();
    void OnPressedButton();
    void OnDestroy() override;
};
