#pragma once

namespace engine {

// Registers the interface's components, records and enumerations and hooks its frame systems
// (pointer routing at FrameStart, layout and drawing at Render order 100). Idempotent.
void RegisterUiTypes();

} // namespace engine
