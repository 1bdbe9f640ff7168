#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

// Numbers the object's children by a name pattern, for tidy level lists.
class ChildRename : public engine::Behaviour {
public:
    // The least number of digits: plain, two, three.
    enum class Zeros : std::int32_t { Non_Zero = 0, One_Zero = 1, Two_Zero = 2 };

    std::string Name = "Level %d"; // "%d" becomes the child's 1-based position
    Zeros zeros = Zeros::Non_Zero;

    void RenameAll();
};
