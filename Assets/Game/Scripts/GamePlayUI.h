#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The heads-up display of a level: money, conquered bases, squad counter and the recruit-screen
// items. It only displays; the numbers come from the managers.
class GamePlayUI : public engine::Behaviour {
public:
    static constexpr float kItemSwitchDelay = 0.25f; // seconds, real time
    static constexpr float kFadeSeconds = 0.25f;

    static inline engine::Ref<GamePlayUI> instance;

    engine::Ref<engine::Transform> SettingsTransform;
    engine::Ref<engine::Transform> HapticTransform;
    engine::Ref<engine::Transform> ReloadTransform;
    engine::Ref<engine::Transform> LevelTransform;
    engine::Ref<engine::Text> MoneyText;
    engine::Ref<engine::Image> BaseIconBackground;
    engine::Ref<engine::Text> BaseIconText;
    engine::Ref<engine::Transform> StartButton;
    engine::Ref<engine::Transform> SquadMemberTextBackground;
    engine::Ref<engine::Text> SquadMemberText;
    engine::Ref<engine::Transform> RecruitUI;
    engine::Ref<engine::Text> RespawnCooldownText;
    std::vector<engine::Ref<engine::GameObject>> RecruitIndicators;
    engine::Ref<engine::Transform> OffIndicatorParent;
    int lastSquadMemberCount = 1;
    float lastMoneyAmountValue = 0.0f;

    // The cached display, or the scene's first one (then cached).
    static GamePlayUI* Instance();

    void SetMoneyValue(float moneyAmount);
    void BaseIconChangeSequence();
    void BaseIconFinishSequence();
    void SetSquadMemberText(int currentMember);
    void SetRespawnCoolDownTextValue(float value);
    void ToggleCooldownUIArea(bool value);
    void ToggleRecruitIndicators(bool value);
    void ChangeActiveRecruitAreaItems();
    void ReturnToGamePlay();

    void Awake() override;
    void OnDestroy() override;

private:
    static void Pulse(engine::Transform& label, float up, float down);
    void SetRecruitItems(bool recruit);
};
