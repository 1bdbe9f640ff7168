#pragma once

// Registers the build areas' state machine, the recruit, converter and rebuild areas' states,
// references and triggers. Idempotent.
void RegisterAreaTypes();
