/*
 * Tests colour construction, hex text, HSV conversion and arithmetic. Hex and HSV are checked in
 * both directions, and tables hold the edge cases, with SCOPED_TRACE naming the row that fails.
 * Channels are floats that may leave the 0 to 1 range during arithmetic and are clamped only by
 * some operations, such as ToHex and Lerp.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

#include "tests/engine/core/MathPrinters.h"

using engine::Color;

TEST(Color, ConstructorsAndAlpha) {
    EXPECT_EQ(Color(), Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color::red().WithAlpha(0.25f), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
}

TEST(Color, FromHexParsesBothLengthsInEitherCase) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Each pair of digits is divided by 255, so 80 becomes 128/255 and not exactly 0.5. Six digits
    // leave alpha at 1.
    const Case cases[] = {
        {"#FF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"#ff800080", {1.0f, 128.0f / 255.0f, 0.0f, 128.0f / 255.0f}},
        {"#000000", Color::black()},
        {"#FfFfFf00", Color::white().WithAlpha(0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = Color::FromHex(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
    }
}

TEST(Color, FromHexRejectsMalformedText) {
    // Several entries have six characters after the "#", so a length check alone would let them
    // through. A sign, a space or a "0x" prefix must also fail, though common number parsers
    // accept them.
    for (const char* text : {"", "#", "FF8000", "FF800080", "#FF800", "#FF80000", "#FF8000FF00", "#GG8000",
                             "#FF 800", " #FF8000", "#FF8000 ", "#-F8000", "##F8000", "#0x8000"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Color::FromHex(text).has_value());
    }
}

TEST(Color, ToHexRoundTripsAndClamps) {
    EXPECT_EQ(Color::FromHex("#12AB34CD")->ToHex(), "#12AB34CD");
    // 2 is clamped to FF and -1 to 00, while 0.5 * 255 = 127.5 rounds up to 128, which is 80 in
    // hex.
    EXPECT_EQ(Color(2.0f, -1.0f, 0.5f, 1.0f).ToHex(), "#FF0080FF");
}

TEST(Color, HsvConversionsRoundTrip) {
    struct Case {
        Color rgb;
        float h;
        float s;
        float v;
    };
    // Hue runs from 0 to 1 for a full turn. For (0.2, 0.4, 0.1) the spread is 0.3, so saturation
    // is 0.3 / 0.4 = 0.75 and hue is (2 + (0.1 - 0.2) / 0.3) / 6 = 0.2778. Greys and black have no
    // hue and report 0.
    const Case cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(0.5f, 0.5f, 0.5f), 0.0f, 0.0f, 0.5f},
        {Color(0.2f, 0.4f, 0.1f), 0.2777778f, 0.75f, 0.4f},
        {Color::black(), 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.rgb));
        // Starting at -1, a value no case expects, shows up an output that was never written.
        float h = -1.0f;
        float s = -1.0f;
        float v = -1.0f;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
    }
    // A hue of 1 is a full turn and lands on red again.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
}

TEST(Color, LerpClampsAndArithmeticIsComponentWise) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(1, 1, 1, 1), -1.0f), Color(-1, -1, -1, -1));
    EXPECT_EQ(Color(0.5f, 1, 1, 1) * Color(0.5f, 0.5f, 1, 0), Color(0.25f, 0.5f, 1, 0));
    EXPECT_EQ(2.0f * Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.2f, 0.4f, 0.6f, 0.8f));
    // Alpha is subtracted like the other channels, so two opaque colours give 0.
    EXPECT_EQ(Color::white() - Color::red(), Color(0, 1, 1, 0));
    EXPECT_NE(Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.501f));
}
