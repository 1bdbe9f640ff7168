#pragma once

// One row of an upgrade table. Price is money for the next level; wherever money is involved it
// counts truncated toward zero.
struct UpgradeValues {
    float CurrentValue = 0.0f; // capacity units, world units per second, or soldiers
    float NextValue = 0.0f;
    float Price = 0.0f;
};
