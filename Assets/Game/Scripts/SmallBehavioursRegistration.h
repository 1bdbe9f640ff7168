#pragma once

// Registers the small scene behaviours (ground alignment, tints, drags, particles, sky) and the
// save framework's diagnostic. Idempotent.
void RegisterSmallBehaviourTypes();
