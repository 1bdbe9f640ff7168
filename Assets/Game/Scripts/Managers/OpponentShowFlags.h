#pragma once

// The stored "HasSecondOpponentShowed" / "HasThirdOpponentShowed" flags: whether the camera has
// already shown that opponent's territory. Stands in for the tutorial manager's accessors of the
// same names until that manager owns them. A missing key is created with 0 when read.
class OpponentShowFlags {
public:
    static constexpr const char* kHasSecondOpponentShowedKey = "HasSecondOpponentShowed";
    static constexpr const char* kHasThirdOpponentShowedKey = "HasThirdOpponentShowed";

    static bool HasSecondOpponentShowed();
    static bool HasThirdOpponentShowed();
    static void SetSecondOpponentShowed(bool value);
    static void SetThirdOpponentShowed(bool value);
};
