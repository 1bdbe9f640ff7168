#pragma once

#include <functional>

#include "engine/tween/TweenControls.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A timeline of tweens, nested sequences and callbacks, made with Tweens::Sequence(). Steps are
// added before it starts playing (later additions are refused with a warning); each added tween
// or sequence must be fresh (not yet playing, in no other sequence) and from then on belongs to
// this sequence: it reads its start value when the playhead reaches it, and is killed with it.
// Times in seconds. Yoyo loops play the steps back without their callbacks.
class Sequence : public TweenControls<Sequence> {
public:
    using TweenControls::TweenControls;

    // At the current end.
    Sequence Append(const TweenHandle& tween) const;
    // At the start of the step appended or inserted last, so they run together.
    Sequence Join(const TweenHandle& tween) const;
    Sequence Insert(float at, const TweenHandle& tween) const;
    // Extends the end by `seconds`; a Join after it starts with the gap.
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float at, std::function<void()> callback) const;
};

} // namespace engine
