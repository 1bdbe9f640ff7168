/*
 * Gives engine tests a reset world before and after each one, steps frames by hand, and supplies a
 * component that journals its callbacks so tests can compare their order.
 */
#include "tests/support/EngineFixture.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace testing_support {

void EngineFixture::SetUp() {
    engine::RegisterBaseTypes();
    RegisterProbe();
    engine::PlayerLoop::ResetState();
    engine::AssetDatabase::UnloadAll();
    engine::AssetDatabase::SetContentRoot(LL_TEST_CONTENT_ROOT);
    engine::Time::SetTimeScale(1.0f);
    Probe::journal().clear();
}

void EngineFixture::TearDown() {
    engine::PlayerLoop::ResetState();
    engine::AssetDatabase::UnloadAll();
    // The journal is cleared last, so callbacks noted during the reset do not reach the next test.
    Probe::journal().clear();
}

void EngineFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60.0);
    }
}

std::vector<std::string>& Probe::journal() {
    static std::vector<std::string> entries;
    return entries;
}

void Probe::Note(const char* callback) {
    // An unlabelled probe uses its object's name, giving entries such as "Box.Awake".
    journal().push_back((label.empty() ? gameObject()->name() : label) + "." + callback);
}

void RegisterProbe() {
    static bool registered = false;
    // SetUp calls this before every test, but the type is registered once per process.
    if (registered) {
        return;
    }
    registered = true;
    engine::Register<Probe>("Probe")
        .Base<engine::Behaviour>()
        .Field("label", &Probe::label)
        .Field("counter", &Probe::counter)
        .Field("partner", &Probe::partner)
        .Operation("Bump", &Probe::Bump)
        .Operation("Add", &Probe::Add);
}

} // namespace testing_support
