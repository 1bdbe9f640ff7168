/*
 * Forwards every static call to one shared RandomStream, so each draw by one caller shifts the
 * values that later callers get.
 */
#include "engine/core/Random.h"

namespace engine {

RandomStream& Random::stream() {
    // Built on the first call, so code running during static initialisation can draw too; the
    // reference stays valid for callers that use the stream directly.
    static RandomStream global(0);
    return global;
}

void Random::InitState(uint32_t seed) {
    stream().InitState(seed);
}
Random::State Random::state() {
    return stream().state();
}
void Random::SetState(const State& state) {
    stream().SetState(state);
}
uint32_t Random::NextUInt() {
    return stream().NextUInt();
}
float Random::value() {
    return stream().value();
}
int Random::Range(int min, int maxExclusive) {
    return stream().Range(min, maxExclusive);
}
float Random::Range(float min, float max) {
    return stream().Range(min, max);
}
Vector2 Random::insideUnitCircle() {
    return stream().insideUnitCircle();
}
Vector3 Random::insideUnitSphere() {
    return stream().insideUnitSphere();
}
Vector3 Random::onUnitSphere() {
    return stream().onUnitSphere();
}
Quaternion Random::rotation() {
    return stream().rotation();
}

} // namespace engine
