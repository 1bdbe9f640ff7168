/*
 * Paints first, then calls the subclass hook that acts on the choice.
 */
#include "Assets/Game/Scripts/ButtonToggleBase.h"

void ButtonToggleBase::Toggle() {
    if (isOn) {
        Off();
    } else {
        On();
    }
    // Flipped last, so the hooks still see the old value; On and Off called directly leave it
    // alone.
    isOn = !isOn;
}

void ButtonToggleBase::On() {
    Show(true);
    OnOnSelected();
}

void ButtonToggleBase::Off() {
    Show(false);
    OnOffSelected();
}

void ButtonToggleBase::Show(bool on) {
    image->SetColor(on ? OnColor : OffColor);
    _text->SetText(on ? kOnLabel : kOffLabel);
}
