/*
 * Checks that the interface layer can open and close frames without a window and that fonts are
 * picked from a fixed set of baked sizes. The fonts are baked during Initialize, so the pixel
 * density has to be set before it.
 */
#include "engine/render/ImGuiLayer.h"

#include <filesystem>

#include <imgui.h>

#include "engine/render/Fonts.h"

#include "tests/engine/render/RenderFixture.h"

namespace render_tests {
namespace {

using engine::Fonts;
using engine::ImGuiLayer;

class ImGuiLayerTest : public RenderFixture {
protected:
    void TearDown() override {
        // Also runs after a test that was skipped before Initialize, so shutting down a layer that
        // was never started must work.
        ImGuiLayer::Shutdown();
        RenderFixture::TearDown();
    }
};

TEST_F(ImGuiLayerTest, HeadlessFramesOpenAndCloseWithoutAWindow) {
    std::string error;
    ASSERT_TRUE(ImGuiLayer::Initialize(false, error)) << error;
    EXPECT_FALSE(ImGuiLayer::frameActive());
    ImGuiLayer::BeginFrame();
    ASSERT_TRUE(ImGuiLayer::frameActive());
    EXPECT_EQ(540.0f, ImGui::GetIO().DisplaySize.x);
    ImGui::GetForegroundDrawList()->AddText(Fonts::Get(30.0f, true), 30.0f, ImVec2(10, 10), IM_COL32_WHITE,
                                            "42");
    ImGuiLayer::EndFrame();
    EXPECT_FALSE(ImGuiLayer::frameActive());
    ImGuiLayer::EndFrame(); // a second close is harmless
}

TEST_F(ImGuiLayerTest, FontsPickTheNearestLargerBakedSize) {
    if (!std::filesystem::exists(Fonts::kBoldFile)) {
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
    engine::Screen::SetDpiScale(2.0f);
    std::string error;
    ASSERT_TRUE(ImGuiLayer::Initialize(false, error)) << error;
    ASSERT_FALSE(Fonts::usingFallback());
    // Baked at twice the size for a high-DPI screen.
    EXPECT_EQ(44.0f, Fonts::Get(20.0f)->FontSize);
    // Sizes are asked for in logical units and baked at double density: 30 has an exact match at
    // 60, while 20 above moves up to 22 and gives 44.
    EXPECT_EQ(60.0f, Fonts::Get(30.0f, true)->FontSize);
    EXPECT_NE(Fonts::Get(30.0f, false), Fonts::Get(30.0f, true));
    EXPECT_EQ(160.0f, Fonts::Get(500.0f)->FontSize) << "larger than all: the largest";
}

} // namespace
} // namespace render_tests
