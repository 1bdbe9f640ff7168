#pragma once

// Static tuning values fixed at start. Only EnemyBaseSoldierSpawnTime is read by the game.
class GlobalVariables {
public:
    // Seconds between an enemy base's two soldier checks.
    static inline float EnemyBaseSoldierSpawnTime = 5.0f;
    static inline float IsFarFromCommanderThreshold = 4.0f;
    static inline float IsFarFromDestinationPointThreshold = 0.5f;
    // Seconds.
    static inline float RecruitSpawnerRenewTimer = 20.0f;
};
