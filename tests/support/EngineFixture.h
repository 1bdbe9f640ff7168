#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/BaseTypes.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/PlayerLoop.h"

namespace testing_support {

// A clean world per test: no objects, no routines, time at zero on the virtual clock.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs frames of 1/60 s.
    static void Frames(int count);
};

// Records its callbacks into a shared journal as "<name>.<Callback>".
class Probe : public engine::Behaviour {
public:
    static std::vector<std::string>& journal();
    std::string label;
    int counter = 0;
    engine::Ref<Probe> partner;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Bump() { ++counter; }
    void Add(int amount) { counter += amount; }

private:
    void Note(const char* callback);
};

// Registers Probe (fields "label", "counter", "partner"; operations "Bump", "Add").
void RegisterProbe();

} // namespace testing_support
