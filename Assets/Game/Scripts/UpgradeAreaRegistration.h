#pragma once

// Registers the upgrade manager, the upgrade area's references, states and trigger, and the
// upgrade panel. Idempotent.
void RegisterUpgradeAreaTypes();
