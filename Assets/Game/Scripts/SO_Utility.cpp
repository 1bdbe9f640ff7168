/*
 * Upper-cases the first byte of a text, refusing missing and empty input before index 0 is
 * touched.
 */
#include "Assets/Game/Scripts/SO_Utility.h"

#include <cctype>
#include <stdexcept>

std::string SO_Utility::FirstCharToUpper(const std::optional<std::string>& input) {
    if (!input) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'input')");
    }
    if (input->empty()) {
        throw std::invalid_argument("input cannot be empty (Parameter 'input')");
    }
    std::string result = *input;
    // toupper is undefined for negative values, hence the cast to unsigned char.
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}
