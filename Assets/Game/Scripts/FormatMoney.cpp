#include "Assets/Game/Scripts/FormatMoney.h"

#include <cmath>

std::string FormatPrice(float amount) {
    return "$" + std::to_string(std::llround(amount));
}
