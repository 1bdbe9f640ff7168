#pragma once

namespace engine {

// Registers the render module's components, assets and enumerations with the type registry.
// Idempotent; registers the base types first.
void RegisterRenderTypes();

} // namespace engine
