/*
 * Times how long it takes to advance 10,000 running tweens by one frame of 1/60 s, first with
 * identical moves and then with a mix of kinds. Each benchmark asks a helper for fresh transforms,
 * starts endless tweens on them and calls Tweens::Update directly, so the rest of the player loop
 * is not measured. Running tweens are global state, so they are killed both before the transforms
 * are made and after the timed loop.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/PlayerLoop.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

constexpr int kTweenCount = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// The fixed seed makes any random values drawn by the tweens repeat between runs.
std::vector<Transform*> MakeTransforms(int count) {
    engine::Tweens::KillAll();
    engine::PlayerLoop::ResetState();
    engine::Random::InitState(1);
    std::vector<Transform*> transforms;
    transforms.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        transforms.push_back(engine::GameObject::Create("Node")->transform());
    }
    return transforms;
}

// One frame of 10,000 position tweens, each on its own transform; endless so every frame does
// the full work.
void BM_UpdateMoveTweens(benchmark::State& state) {
    const std::vector<Transform*> transforms = MakeTransforms(kTweenCount);
    for (Transform* t : transforms) {
        Tween::LocalMove(t, Vector3(1.0f, 2.0f, 3.0f), 1.0f)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        Tweens::Update(kFrame, kFrame);
    }
    // One item is one tween advanced by one frame, so 1 ms per iteration shows as 10 million items
    // per second.
    state.SetItemsProcessed(state.iterations() * kTweenCount);
    Tweens::KillAll();
    engine::PlayerLoop::ResetState();
}
BENCHMARK(BM_UpdateMoveTweens)->Unit(benchmark::kMicrosecond);

// The game's mix: moves, single-axis moves, rotations, scales, shakes and two-step sequences,
// 10,000 running tweens in all.
void BM_UpdateMixedTweens(benchmark::State& state) {
    const std::vector<Transform*> transforms = MakeTransforms(kTweenCount);
    int running = 0;
    // Six transforms add seven running tweens, because the sequence counts twice. 1428 full rounds
    // give 9996 and cases 0 to 3 add the last four, so the loop stops at exactly 10,000 after 8572
    // transforms and never indexes past the vector.
    for (size_t i = 0; running < kTweenCount; ++i) {
        Transform* t = transforms[i];
        switch (i % 6) {
        case 0:
            Tween::LocalMoveY(t, 2.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            Tween::LocalRotate(t, Vector3(0.0f, 40.0f, 0.0f), 0.5f).SetLoops(-1, LoopType::Yoyo);
            break;
        case 2:
            Tween::Scale(t, 1.2f, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
            break;
        case 3:
            Tween::ShakeScale(t, 0.5f, 0.5f, 10, 90.0f, true).SetLoops(-1);
            break;
        case 4:
            // The second step returns to height 0, where a new node starts, so the restart causes
            // no jump.
            Tweens::Sequence()
                .Append(Tween::LocalMoveY(t, 0.75f, 1.0f))
                .Append(Tween::LocalMoveY(t, 0.0f, 1.0f))
                .SetLoops(-1);
            ++running; // the sequence and its two steps count as two running tweens
            break;
        default:
            Tween::Move(t, Vector3(5.0f, 0.0f, 5.0f), 2.0f).SetLoops(-1, LoopType::Yoyo);
            break;
        }
        ++running;
    }
    for (auto _ : state) {
        Tweens::Update(kFrame, kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kTweenCount);
    Tweens::KillAll();
    engine::PlayerLoop::ResetState();
}
BENCHMARK(BM_UpdateMixedTweens)->Unit(benchmark::kMicrosecond);

} // namespace
