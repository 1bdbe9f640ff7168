/*
 * Describes the interface's classes and enumerations to the engine's type registry under text
 * names, and puts input and drawing into the frame loop. RegisterUiTypes is the single entry
 * point. It runs the base types first, then the enumerations, then the classes with each base
 * ahead of its subclasses, and adds the frame systems last. A field is bound to the stored member
 * and an operation to a method, so writing a field does not run the setter registered beside it.
 */
#include "engine/ui/UiTypes.h"

#include <SDL_keycode.h>

#include "engine/assets/BaseTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/events/EventSerializer.h"
#include "engine/time/PlayerLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/StatsOverlay.h"
#include "engine/ui/OffScreenIndicator.h"
#include "engine/ui/OffScreenIndicatorTarget.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSerializer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

namespace {

// Each entry pairs a spelling with its enumerator. The two are written separately, so an
// enumerator added to one of these types has no registered name until it gets a line here, and
// renaming one in C++ leaves the text unchanged.
void RegisterEnums() {
    RegisterEnum<CanvasRenderMode>("CanvasRenderMode",
                                   {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
                                    {"WorldSpace", CanvasRenderMode::WorldSpace}});
    RegisterEnum<SpriteShape>("SpriteShape", {{"Rect", SpriteShape::Rect},
                                              {"RoundedRect", SpriteShape::RoundedRect},
                                              {"Circle", SpriteShape::Circle},
                                              {"Ring", SpriteShape::Ring},
                                              {"Coin", SpriteShape::Coin},
                                              {"Star", SpriteShape::Star},
                                              {"Soldier", SpriteShape::Soldier},
                                              {"Lock", SpriteShape::Lock},
                                              {"Arrow", SpriteShape::Arrow},
                                              {"Check", SpriteShape::Check},
                                              {"Cross", SpriteShape::Cross},
                                              {"Gear", SpriteShape::Gear},
                                              {"Hand", SpriteShape::Hand},
                                              {"Speed", SpriteShape::Speed},
                                              {"Capacity", SpriteShape::Capacity},
                                              {"Flag", SpriteShape::Flag}});
    RegisterEnum<FillMethod>("FillMethod", {{"None", FillMethod::None},
                                            {"Horizontal", FillMethod::Horizontal},
                                            {"Vertical", FillMethod::Vertical},
                                            {"Radial360", FillMethod::Radial360}});
    // Three heights times three sides make the nine entries, each named with the height first, as
    // in LowerRight.
    RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                            {"UpperCenter", TextAnchor::UpperCenter},
                                            {"UpperRight", TextAnchor::UpperRight},
                                            {"MiddleLeft", TextAnchor::MiddleLeft},
                                            {"MiddleCenter", TextAnchor::MiddleCenter},
                                            {"MiddleRight", TextAnchor::MiddleRight},
                                            {"LowerLeft", TextAnchor::LowerLeft},
                                            {"LowerCenter", TextAnchor::LowerCenter},
                                            {"LowerRight", TextAnchor::LowerRight}});
    RegisterEnum<SliderDirection>("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                      {"RightToLeft", SliderDirection::RightToLeft},
                                                      {"BottomToTop", SliderDirection::BottomToTop},
                                                      {"TopToBottom", SliderDirection::TopToBottom}});
    RegisterEnum<ContentType>(
        "ContentType", {{"Standard", ContentType::Standard}, {"IntegerNumber", ContentType::IntegerNumber}});
}

// Adds two systems: one handles the function keys and then the interface's events, the other calls
// the renderer. Neither lambda captures anything; they reach the rest of the interface through
// static methods.
void AddSystems() {
    PlayerLoop::AddSystem(LoopPhase::FrameStart, 10, "ui.input", [] {
        // F1 and F2 are handled apart, so both can act in one frame. GetKeyDown is asked once per
        // run of this system, and the panels switched here are drawn at the end of
        // UiRenderer::Render, above the canvases.
        if (Input::GetKeyDown(SDLK_F1)) {
            Inspector::Toggle();
        }
        if (Input::GetKeyDown(SDLK_F2)) {
            StatsOverlay::Toggle();
        }
        // Comes after the toggles, so whatever it reads of the two panels is already their new
        // state.
        EventSystem::ProcessInput();
    });
    PlayerLoop::AddSystem(LoopPhase::Render, 100, "ui.draw", [] { UiRenderer::Render(); });
}

} // namespace

// Must run before anything looks these types up by name. The guard is a plain static flag without
// a lock, so calls must not overlap on different threads.
void RegisterUiTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a call made during registration returns at once. A call that
    // follows a registration ended by an exception returns here as well.
    registered = true;
    // Transform and Behaviour are named as bases below but not registered here, so the base types
    // have to come first.
    RegisterBaseTypes();
    RegisterEnums();
    // Member pointers to private fields are taken here, the one friend of the classes.
    Register<Sprite>("Sprite")
        .Field("shape", &Sprite::shape)
        .Field("cornerRadius", &Sprite::cornerRadius)
        .Field("ringWidth", &Sprite::ringWidth)
        .Field("tint", &Sprite::tint);
    // Adds the anchors, pivot, position and size on top of what Transform's entry offers. The
    // pointers lead to the private members, so a write through them changes the stored value and
    // nothing else.
    Register<RectTransform>("RectTransform")
        .Base<Transform>()
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
    // The first four fields are private members of Canvas and the last three are public. Both
    // kinds are registered alike, so a user of the registry sees no difference.
    Register<Canvas>("Canvas")
        .Base<Behaviour>()
        .Field("renderMode", &Canvas::renderMode_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("referenceResolution", &Canvas::referenceResolution_)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_)
        .Field("followTarget", &Canvas::followTarget)
        .Field("followOffset", &Canvas::followOffset)
        .Field("constantPixelSize", &Canvas::constantPixelSize);
    // Alpha can be reached in two ways: the field writes alpha_ directly, while the operation
    // calls SetAlpha. The other three flags are plain members with no operation of their own.
    Register<CanvasGroup>("CanvasGroup")
        .Base<Behaviour>()
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha);
    // The shared base of Image, Text and OffScreenIndicator, which is why it is registered ahead
    // of them. Colour and raycastTarget are listed once here and not repeated in the subclasses.
    Register<Graphic>("Graphic")
        .Base<Behaviour>()
        .Field("color", &Graphic::color_)
        .Field("raycastTarget", &Graphic::raycastTarget_)
        .Operation("SetColor", &Graphic::SetColor);
    // Fill amount has both a field and an operation. Anything SetFillAmount does beyond storing
    // the number is skipped when the field is written. The tint comes from Graphic's color, while
    // shadow, outline and gradient are Image's own.
    Register<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("shadowColor", &Image::shadowColor)
        .Field("shadowOffset", &Image::shadowOffset)
        .Field("outlineColor", &Image::outlineColor)
        .Field("outlineWidth", &Image::outlineWidth)
        .Field("gradient", &Image::gradient)
        .Operation("SetFillAmount", &Image::SetFillAmount);
    // Its outline and shadow fields carry the same names as Image's but are separate members, so a
    // change to one class's entry does not reach the other. SetText is the way to change the text
    // through a method.
    Register<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_)
        .Field("bold", &Text::bold)
        .Field("wordWrap", &Text::wordWrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("shadowColor", &Text::shadowColor)
        .Field("shadowOffset", &Text::shadowOffset)
        .Operation("SetText", &Text::SetText);
    // Being a Graphic, it takes color from that entry and goes through the renderer's ordinary
    // graphic loop once its object has a layout node. UiRenderer refreshes it between layout and
    // drawing.
    Register<OffScreenIndicator>("OffScreenIndicator")
        .Base<Graphic>()
        .Field("margin", &OffScreenIndicator::margin)
        .Field("size", &OffScreenIndicator::size)
        .Field("showOnScreenMarkers", &OffScreenIndicator::showOnScreenMarkers);
    // The null creator marks this as a base only: Button, Slider, Toggle and InputField build on
    // it and inherit its colours, press scale and interactable flag.
    Register<Selectable>("Selectable")
        .Base<Behaviour>()
        .SetCreate(nullptr)
        .Field("interactable", &Selectable::interactable_)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("pressScale", &Selectable::pressScale)
        .Operation("SetInteractable", &Selectable::SetInteractable);
    // Only the click event is new; the rest is Selectable's.
    Register<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick);
    // The range and whole-number flag are listed ahead of the value they apply to. Writing the
    // value field stores value_ as it is given, without passing through SetValue.
    Register<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue);
    // SetIsOn is the method route to the state; the isOn field reaches the member itself. The on
    // and off colours are separate from Selectable's normal, pressed and disabled ones.
    Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("knob", &Toggle::knob)
        .Field("knobTravel", &Toggle::knobTravel)
        .Field("background", &Toggle::background)
        .Field("onColor", &Toggle::onColor)
        .Field("offColor", &Toggle::offColor)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn);
    // Has two events, one for changes and one for the end of editing. As with Text, the text field
    // writes the stored string and SetText is registered beside it.
    Register<InputField>("InputField")
        .Base<Selectable>()
        .Field("text", &InputField::text_)
        .Field("contentType", &InputField::contentType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Operation("SetText", &InputField::SetText);
    // Built on Behaviour and not on Selectable, so it has no interactable flag or press colours.
    Register<OnScreenJoystick>("OnScreenJoystick")
        .Base<Behaviour>()
        .Field("background", &OnScreenJoystick::background)
        .Field("knob", &OnScreenJoystick::knob)
        .Field("radius", &OnScreenJoystick::radius)
        .Field("deadZone", &OnScreenJoystick::deadZone)
        .Field("dynamic", &OnScreenJoystick::dynamic)
        .Field("hideWhenIdle", &OnScreenJoystick::hideWhenIdle);
    // Not a Graphic, so the renderer's graphic loop never draws it; it only carries settings.
    Register<OffScreenIndicatorTarget>("OffScreenIndicatorTarget")
        .Base<Behaviour>()
        .Field("color", &OffScreenIndicatorTarget::color)
        .Field("icon", &OffScreenIndicatorTarget::icon)
        .Field("showOnScreen", &OffScreenIndicatorTarget::showOnScreen)
        .Field("offset", &OffScreenIndicatorTarget::offset);
    // Shares the one-time guard above, and comes last so that the systems are hooked up only after
    // every type has been registered.
    AddSystems();
}

} // namespace engine
