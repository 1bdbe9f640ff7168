/*
 * Animates a pooled medal from drop to pick-up to payout and updates the money manager on the way.
 * The three animations share one sequence slot, so starting one stops the one before. Picking up
 * counts the medal before it flies, while converting pays only on arrival; both end by returning
 * the medal to its pool and resetting it. The callbacks hold checked references, since the medal
 * may be gone by the time they run.
 */
#include "Assets/Game/Scripts/Capturable/StarMedalMoney.h"

#include <string>

#include "engine/core/Quaternion.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"
#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/Managers/ObjectPooling.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Capturable {

using Humans::Player::Commander::PlayerCommanderController;
using Managers::MoneyManager;
using Managers::ObjectPooling;

void StarMedalMoney::MedalAppearSequence(engine::Vector2 randomOffset, float newYPos) {
    engine::Transform* self = transform();
    engine::Sequence sequence = NewSequence();
    // Rise 0.5, fall 0.325, three bounce steps of 0.16 and a last drop of 0.08 make 1.385 seconds
    // in all.
    sequence.Append(engine::Tween::LocalMoveY(self, kAppearPeak, kAppearRise))
        .Append(engine::Tween::LocalMoveY(self, newYPos, kAppearFall).SetEase(engine::Ease::InQuad))
        .Append(engine::Tween::LocalMoveY(self, kFirstBounce, kBounceStep).SetEase(engine::Ease::InOutQuad))
        .Append(engine::Tween::LocalMoveY(self, newYPos, kBounceStep).SetEase(engine::Ease::InQuad))
        .Append(engine::Tween::LocalMoveY(self, kSecondBounce, kBounceStep).SetEase(engine::Ease::InOutQuad))
        .Append(engine::Tween::LocalMoveY(self, newYPos, kLastDrop).SetEase(engine::Ease::InQuad))
        .OnComplete([medal = engine::Ref<StarMedalMoney>(this)] {
            if (medal) {
                // Comes at 1.385 seconds, after the 1 second drift has ended; detaching earlier
                // would turn the drift's local target into a world position.
                medal->transform()->SetParent(nullptr);
            }
        });
    // Outside the sequence on purpose: a pick-up mid-bounce stops the bounce, not the drift.
    engine::Tween::LocalMoveX(self, randomOffset.x, kDriftSeconds);
    engine::Tween::LocalMoveZ(self, randomOffset.y, kDriftSeconds);
}

void StarMedalMoney::MedalPickUpSequence() {
    ++MoneyManager::Instance->CarriedCount(MedalType);
    engine::Transform* self = transform();
    // A local position, because the medal is made a child of the commander before it flies there;
    // the target then moves along with a walking commander.
    const engine::Vector3 packPoint = PlayerCommanderController::Instance->PackTransform->localPosition();
    const engine::Ref<engine::Transform> carrier(PlayerCommanderController::Instance->transform());
    engine::Sequence sequence = NewSequence();
    // The shrink runs within the 0.5 second rise, the parent changes after it, and the flight adds
    // another 0.5, so the medal reaches the pool 1 second after pick-up.
    sequence.Append(engine::Tween::LocalMoveY(self, kFlightPeak, kPickUpRise))
        .Join(engine::Tween::Scale(self, kShrinkScale, kShrinkSeconds))
        .AppendCallback([medal = engine::Ref<StarMedalMoney>(this), carrier] {
            if (medal && carrier) {
                medal->transform()->SetParent(carrier.get());
            }
        })
        .Append(engine::Tween::LocalMove(self, packPoint, kPickUpToPack))
        .Join(engine::Tween::LocalRotate(self, kPackRotation, kTurnSeconds))
        .OnComplete([medal = engine::Ref<StarMedalMoney>(this)] {
            if (medal) {
                // Both steps are needed: without the reset the next user of this copy would get it
                // half-sized, turned and with whatever CanCollide was left at.
                medal->ReturnToPool();
                medal->Reset();
            }
        });
}

void StarMedalMoney::MedalConvertingSequence(engine::Vector3 targetPoint) {
    engine::Transform* self = transform();
    engine::Sequence sequence = NewSequence();
    // Rise and flight take 0.35 seconds each, so the money arrives 0.7 seconds after the start.
    sequence.Append(engine::Tween::LocalMoveY(self, kFlightPeak, kConvertRise))
        .Join(engine::Tween::Scale(self, kShrinkScale, kShrinkSeconds))
        .AppendCallback([medal = engine::Ref<StarMedalMoney>(this)] {
            if (medal) {
                // Detached before the next step, which heads for a world position and must not be
                // carried along by the old parent.
                medal->transform()->SetParent(nullptr);
            }
        })
        .Append(engine::Tween::Move(self, targetPoint, kConvertToArea))
        .Join(engine::Tween::LocalRotate(self, engine::Vector3::zero(), kConvertTurnSeconds))
        .OnComplete([medal = engine::Ref<StarMedalMoney>(this)] {
            if (medal) {
                medal->ReturnToPool();
                MoneyManager::Instance->AddMoney(MoneyManager::Instance->WorthOf(medal->MedalType));
                GameSound::PlaySound(GameSound::kCoin);
                medal->Reset();
            }
        });
}

std::int32_t StarMedalMoney::GetMedalEqualsXCapacity() const {
    return MoneyManager::Instance->CapacityOf(MedalType);
}

void StarMedalMoney::Reset() {
    // Undoes the shrink to 0.5 and the turns of the flights. HasCollected is not cleared here but
    // in OnEnable, when the medal is switched on again.
    transform()->SetLocalScale(engine::Vector3::one());
    transform()->SetRotation(engine::Quaternion::identity());
    CanCollide = true;
}

void StarMedalMoney::OnEnable() {
    HasCollected = false;
}

void StarMedalMoney::OnDisable() {
    // The drift tweens belong to the transform and the sequences to this component, so killing by
    // transform reaches the drift alone.
    engine::Tweens::Kill(transform());
}

void StarMedalMoney::ReturnToPool() {
    // The key is the kind's name, the same form StarMedalController uses to take medals out; the
    // two must stay alike.
    ObjectPooling::Instance->SendObjectToPool(gameObject(), std::string(ToString(MedalType)));
}

engine::Sequence StarMedalMoney::NewSequence() {
    // Killed before the handle is replaced, or two sequences would pull at the same transform.
    sequenceTween.Kill();
    sequenceTween = engine::Tweens::Sequence().SetTarget(this);
    return sequenceTween;
}

} // namespace Assets::Game::Scripts::Capturable
