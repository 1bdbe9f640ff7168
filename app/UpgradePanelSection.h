#pragma once

namespace looplegion {

// Adds the "upgradePanel" section to the end-of-run dump: whether the panel is open, each row's
// level text, price text and background ("BuyBG", "PassiveUIBG"), and every active upgrade area's
// state and bar fill, keyed by the area's object name. Idempotent.
void AddUpgradePanelSection();

} // namespace looplegion
