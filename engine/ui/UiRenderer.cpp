/*
 * Rebuilds the interface layout, refreshes the indicators, then draws the graphics of each layout
 * node in list order through one painter. Layout and indicators are updated even when nothing is
 * drawn, so headless runs get them too.
 */
#include "engine/ui/UiRenderer.h"

#include <exception>
#include <string>

#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Application.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/StatsOverlay.h"
#include "engine/ui/OffScreenIndicator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

void DrawNodes(UiPainter& painter) {
    for (const UiNode& node : UiLayout::nodes()) {
        const RectTransform* element = node.rectTransform.get();
        if (element == nullptr) {
            continue;
        }
        for (const Graphic* graphic : element->gameObject()->GetComponents<Graphic>()) {
            if (!graphic->isActiveAndEnabled()) {
                continue;
            }
            // Set again for each graphic, since the painter is shared and keeps the last frame it
            // was given.
            painter.SetFrame(node.toScreen);
            try {
                // A throwing graphic loses only its own drawing: the error is logged with its name
                // and the loop goes on.
                graphic->Draw(painter, node);
            } catch (const std::exception& error) {
                Log::Error("Drawing '" + graphic->name() + "' failed: " + error.what());
            }
        }
    }
}

} // namespace

void UiRenderer::Render() {
    UiLayout::Rebuild();
    for (OffScreenIndicator* indicator : OffScreenIndicator::all()) {
        indicator->Refresh();
    }
    // Headless runs keep an ImGui frame for code that expects one, but nothing is ever shown.
    if (!ImGuiLayer::frameActive() || Application::isHeadless()) {
        return;
    }
    const Vector2 screen = UiLayout::screenSize();
    // A display 540 wide over a screen of 1080 gives 0.5. Zero widths fall back to 1, avoiding a
    // division by zero.
    const float drawScale = screen.x > 0.0f ? ImGui::GetIO().DisplaySize.x / screen.x : 1.0f;
    UiPainter painter(*ImGui::GetBackgroundDrawList(), screen.y, drawScale > 0.0f ? drawScale : 1.0f,
                      Screen::dpiScale());
    DrawNodes(painter);
    Inspector::Draw();
    StatsOverlay::Draw();
}

} // namespace engine
