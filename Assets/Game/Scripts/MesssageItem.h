#pragma once

#include <string>

#include "Assets/Game/Scripts/TypeMessage.h"

// A plain message record for scene configuration; no code reads it. time in seconds.
struct MesssageItem {
    std::string message;
    TypeMessage typeM = TypeMessage::Bool;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    float time = 0.0f;
    bool sent = false;
    bool Active = true;
};
