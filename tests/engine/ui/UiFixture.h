/*
 * Gives interface tests a known engine state, builders for canvases and elements, and a way to
 * play input. A test builds its elements, calls Frame so that they are laid out, sends input and
 * calls Frame again to have it handled. The mouse and keyboard helpers only pass SDL events to
 * Input; they run no frame themselves. The scene, clock, screen, input and event system are static
 * engine state shared by all tests in the process, which is why they are reset both before and
 * after each one.
 */
#pragma once

#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace ui_tests {

// A clean world on a 540x960 screen with a canvas whose reference matches it, so canvas units are
// screen pixels unless a test says otherwise. Pointer input goes through Input like SDL's would.
class UiFixture : public ::testing::Test {
protected:
    // The size is set last because Reset also resets the screen. A derived fixture that wants
    // another size must set it after calling this.
    void SetUp() override {
        engine::RegisterUiTypes();
        Reset();
        engine::Screen::SetSize(540, 960);
    }
    void TearDown() override { Reset(); }

    static void Reset() {
        engine::SceneManager::ResetAll();
        engine::PlayerLoop::ResetState();
        engine::Screen::Reset();
        engine::Input::ResetState();
        engine::EventSystem::ResetState();
    }

    // With the defaults both the width and the height ratio are 1, so the scale is 1 whatever the
    // match value is.
    engine::Canvas* MakeCanvas(engine::Vector2 reference = {540.0f, 960.0f}, float match = 0.0f) {
        engine::GameObject* object = engine::GameObject::Create("Canvas");
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetReferenceResolution(reference);
        canvas->SetMatchWidthOrHeight(match);
        return canvas;
    }

    // An element with point anchors at `anchor`, centred pivot unless given.
    static engine::RectTransform* MakeElement(const std::string& name, engine::Transform* parent,
                                              engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                              engine::Vector2 position, engine::Vector2 size,
                                              engine::Vector2 pivot = {0.5f, 0.5f}) {
        // A new object starts with a plain transform, so it is swapped for a RectTransform before
        // anything is attached. The object owns the new one; the returned pointer is only borrowed
        // and ends with the object.
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* rect = static_cast<engine::RectTransform*>(
            object->ReplaceTransform(std::make_unique<engine::RectTransform>()));
        rect->SetParent(parent, false);
        // Placement is set after the parent, so whatever attaching does to these values is
        // overwritten. Size is relative to the anchor box: with equal anchors it is the full size,
        // while anchors from 0 to 1 with a zero size fill the parent.
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    // A centred square image that catches pointers.
    static engine::RectTransform* MakeTarget(const std::string& name, engine::Transform* parent,
                                             engine::Vector2 position = {0.0f, 0.0f}, float side = 200.0f) {
        // On the default canvas a side of 200 spans x from 170 to 370 and y from 380 to 580.
        engine::RectTransform* rect =
            MakeElement(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {side, side});
        rect->gameObject()->AddComponent<engine::Image>();
        return rect;
    }

    // The step is fixed and independent of real time, so tests can count frames as time: 30 calls
    // are half a second.
    static void Frame() { engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60.0); }

    // Mouse events in window pixels (y down), delivered in the next frame.
    static void MouseButton(bool down, float x, float y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        // SDL mouse events carry whole pixels, so a fraction is dropped: 20.7 becomes 20.
        event.button.x = static_cast<int>(x);
        event.button.y = static_cast<int>(y);
        engine::Input::HandleSdlEvent(event);
    }
    static void MouseMove(float x, float y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<int>(x);
        event.motion.y = static_cast<int>(y);
        engine::Input::HandleSdlEvent(event);
    }
    static void Key(bool down, SDL_Keycode key) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // Only the key code is filled in, not the scan code or the modifiers, so this exercises
        // handling by key code alone.
        event.key.keysym.sym = key;
        engine::Input::HandleSdlEvent(event);
    }
    static void Type(const std::string& text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // Copies at most one byte less than SDL's text buffer holds; the rest is cut off, so
        // longer input needs several calls.
        text.copy(event.text.text, sizeof(event.text.text) - 1);
        engine::Input::HandleSdlEvent(event);
    }
    // Starts a new input frame: the previous frame's edges are forgotten.
    static void NextInputFrame() { engine::Input::BeginFrame(); }

    static void Click(float x, float y) {
        // Edges left by earlier input are dropped first, so they are not taken for part of this
        // click. Press and release then reach the same frame.
        NextInputFrame();
        MouseButton(true, x, y);
        MouseButton(false, x, y);
        Frame();
    }
};

} // namespace ui_tests
