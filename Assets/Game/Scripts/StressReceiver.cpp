/*
 * Turns _trauma into a noise offset each frame and swaps it for the previous frame's offset, so
 * movement from elsewhere is kept. InduceStress raises the trauma and Update spends it. OnEnable
 * and OnDisable time one run and prepare the next.
 */
#include "Assets/Game/Scripts/StressReceiver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/time/Time.h"

void StressReceiver::InduceStress(float Stress) {
    // Stress adds up but stops at 1: 0.7 plus 0.6 gives 1.
    _trauma = std::clamp(_trauma + Stress, 0.0f, 1.0f);
}

void StressReceiver::InvokeWaitForDisable() {
    SetEnabled(false);
}

void StressReceiver::OnEnable() {
    Invoke("InvokeWaitForDisable", kSelfDisableSeconds);
}

void StressReceiver::OnDisable() {
    _trauma = 1.0f;
}

engine::Vector3 StressReceiver::Channels(int firstRow) {
    const auto channel = [](int row) {
        return 2.0f *
                   engine::Mathf::PerlinNoise(static_cast<float>(row), engine::Time::time() * kNoiseSpeed) -
               1.0f;
    };
    return {channel(firstRow), channel(firstRow + 1), channel(firstRow + 2)};
}

void StressReceiver::Update() {
    engine::Transform* self = transform();
    // Trauma 0.5 with exponent 2 gives 0.25. The exponent must stay above 0, since pow(0, 0) is 1
    // and the shake would not end.
    const float shake = std::pow(_trauma, TraumaExponent) * ShakeScale;
    if (shake > 0.0f) {
        // Rows 0 to 2 move and rows 3 to 5 turn, so the two do not follow the same noise.
        const engine::Vector3 position = engine::Vector3::Scale(MaximumTranslationShake, Channels(0)) * shake;
        const engine::Vector3 rotation = engine::Vector3::Scale(MaximumAngularShake, Channels(3)) * shake;
        self->SetLocalPosition(self->localPosition() + position - _lastPosition);
        self->SetLocalEulerAngles(self->localEulerAngles() + rotation - _lastRotation);
        _lastPosition = position;
        _lastRotation = rotation;
        _trauma = std::max(0.0f, _trauma - engine::Time::deltaTime());
        return;
    }
    // Takes the last offset off once the shake is over; zeroing the records stops it from being
    // subtracted again.
    if (_lastPosition != engine::Vector3::zero() || _lastRotation != engine::Vector3::zero()) {
        self->SetLocalPosition(self->localPosition() - _lastPosition);
        self->SetLocalEulerAngles(self->localEulerAngles() - _lastRotation);
        _lastPosition = engine::Vector3::zero();
        _lastRotation = engine::Vector3::zero();
    }
}
