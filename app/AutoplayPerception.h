#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace looplegion::autoplay {

// What the player sees on the screen at one frame, on the ground plane (x, z): the bot's only
// source of knowledge about the game.
struct ZoneView {
    std::string name;
    engine::Vector2 position;
    float radius = 0.0f;
    bool small = false;    // an outpost rather than a main base
    bool lastBase = false; // taking it wins the level
    int team = 0;          // the colour it shows (the team's number)
    bool ours = false;     // the player's colour
    bool standing = false; // neither locked nor a wreck
    bool capturable = false;
};

struct PadView {
    std::string zone;
    engine::Vector2 position;
    float price = 0.0f; // what is left to pay
};

struct UpgradeRowView {
    enum class Kind { Soldier, Speed, Capacity };
    Kind kind = Kind::Soldier;
    std::string button; // object path of its buy button
    int price = 0;
    bool interactable = false;
};

struct View {
    enum class Phase { Loading, Menu, Playing, Won, Lost };
    Phase phase = Phase::Loading;
    engine::Vector2 commander;
    float health = 1.0f; // the commander's health bar, 0 to 1
    int squad = 0;       // soldiers following the commander
    int money = 0;
    int load = 0;
    int capacity = 0;
    engine::Vector2 recruit;
    float recruitPrice = 0.0f;
    engine::Vector2 converter;
    engine::Vector2 upgrade;
    bool panelOpen = false;
    std::vector<UpgradeRowView> upgrades; // in the order a player would buy them
    std::vector<ZoneView> zones;
    std::vector<PadView> pads;              // rebuild pads on show
    std::vector<engine::Vector2> medals;    // lying on the ground
    std::vector<engine::Vector2> patrols;   // living patrol soldiers
    std::vector<engine::Vector2> defenders; // living base defenders
};

// Reads the scene as the screen shows it.
View Perceive();

} // namespace looplegion::autoplay
