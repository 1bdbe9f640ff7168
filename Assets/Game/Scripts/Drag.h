#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Input.h"

// Turns a one-finger drag into a movement offset along chosen axes, sent every frame.
class Drag : public engine::Behaviour {
public:
    // Target components, in the order the drag's x and y fill them.
    enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2, XY = 3, XZ = 4, YZ = 5, YX = 6, ZX = 7, ZY = 8 };

    engine::Pointer touch; // the first touch as last seen
    Axis _useAxis = Axis::X;
    float sensitivity = 0.05f;
    engine::Vector3 touchDelta;   // screen pixels, y up, remapped to the target components
    engine::Vector3 moveOffset;   // touchDelta x sensitivity x frame seconds
    engine::Vector3 prevPosition; // the touch's screen position last frame
    std::map<Axis, std::vector<int>> axisDictionary = {
        {Axis::X, {0}},     {Axis::Y, {1}},     {Axis::Z, {2}},     {Axis::XY, {0, 1}}, {Axis::XZ, {0, 2}},
        {Axis::YZ, {1, 2}}, {Axis::YX, {1, 0}}, {Axis::ZX, {2, 0}}, {Axis::ZY, {2, 1}}};
    std::vector<int> indices;
    engine::Event<engine::Vector3> OnDrag;

    float Sensitivity() const { return sensitivity; }
    void SetSensitivity(float value) { sensitivity = value; }

    void OnEnable() override;
    void Update() override;

private:
    bool touching_ = false;
};
