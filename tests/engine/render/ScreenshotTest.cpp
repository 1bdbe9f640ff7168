/*
 * Writes small RGBA pictures to PNG and checks the file read back, then the error texts for bad
 * input. Pixels go in bottom row first while a PNG stores the top row first, so the writer has to
 * flip the rows.
 */
#include "engine/render/Screenshot.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

namespace render_tests {
namespace {

TEST(ScreenshotTest, WritesBottomUpPixelsAsAnUprightPng) {
    // The process id in the name keeps test runs going on at the same time from sharing a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ll_render_shot_" + std::to_string(::getpid()) + ".png");
    // Two rows of two pixels: the bottom row red, the top row blue.
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    std::string error;
    ASSERT_TRUE(engine::Screenshot::WritePng(file, 2, 2, pixels, error)) << error;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so a row is 2 * 4 = 8 bytes: index 2 is
    // the first pixel's blue, index 8 the second row's first red.
    stbi_uc* read = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(2, width);
    EXPECT_EQ(2, height);
    EXPECT_EQ(255, read[2]) << "the first PNG row is the top: blue";
    EXPECT_EQ(255, read[8]) << "the last PNG row is the bottom: red";
    stbi_image_free(read);
    std::filesystem::remove(file);
}

TEST(ScreenshotTest, ReportsWhatWentWrong) {
    std::string error;
    // A 2 by 2 picture needs 16 bytes and gets 3.
    EXPECT_FALSE(engine::Screenshot::WritePng("/tmp/x.png", 2, 2, std::vector<uint8_t>(3), error));
    EXPECT_NE(std::string::npos, error.find("no picture"));
    // Four bytes are right for one pixel, so here only the missing folder can fail.
    EXPECT_FALSE(engine::Screenshot::WritePng("/no/such/folder/x.png", 1, 1, std::vector<uint8_t>(4), error));
    EXPECT_NE(std::string::npos, error.find("cannot write /no/such/folder/x.png"));
}

} // namespace
} // namespace render_tests
