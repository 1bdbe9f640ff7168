#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector: Force (newtons, over the next step), Acceleration
// (units/s², mass ignored), Impulse (newton-seconds, at once), VelocityChange (units/s, at once).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

} // namespace engine
