/*
 * Keeps the text of a one-line entry and decides which field receives typing. New text passes
 * through a filter, and a shared reference marks the focused field, so focusing one first ends the
 * edit of another. Each frame the focused field takes the typed text, then the backspaces, then
 * the end keys, and refreshes its label, caret and hint.
 */
#include "engine/ui/InputField.h"

#include <SDL_keycode.h>

#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Ref<InputField>& Focused() {
    static Ref<InputField> focused;
    return focused;
}

// True for the second and later bytes of a UTF-8 character, which have the form 10xxxxxx: in é,
// 0xC3 0xA9, only 0xA9 matches.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) {
        count += IsContinuation(c) ? 0 : 1;
    }
    return count;
}

} // namespace

void InputField::SetText(const std::string& text) {
    const std::string filtered = Filtered(text);
    // Typing a rejected character leaves the text as it was, so no change event is raised.
    if (filtered == text_) {
        return;
    }
    text_ = filtered;
    UpdateVisuals();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = Filtered(text);
    UpdateVisuals();
}

std::string InputField::Filtered(std::string_view text) const {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x20) {
            continue; // control characters never go in a one-line field
        }
        if (contentType == ContentType::IntegerNumber) {
            const bool digit = c >= '0' && c <= '9';
            // The minus must come first in the output: "12-3" becomes "123".
            const bool leadingMinus = c == '-' && out.empty();
            if (!digit && !leadingMinus) {
                continue;
            }
        }
        if (characterLimit > 0 && !IsContinuation(c) &&
            CharacterCount(out) >= static_cast<size_t>(characterLimit)) {
            // Drop the rest of this character too.
            while (i + 1 < text.size() && IsContinuation(text[i + 1])) {
                ++i;
            }
            continue;
        }
        out.push_back(c);
    }
    return out;
}

void InputField::Append(std::string_view typed) {
    SetText(text_ + std::string(typed));
}

void InputField::RemoveLastCharacter() {
    if (text_.empty()) {
        return;
    }
    size_t cut = text_.size() - 1;
    // Steps back to the character's first byte, so that a multi-byte one goes as a whole.
    while (cut > 0 && IsContinuation(text_[cut])) {
        --cut;
    }
    SetText(text_.substr(0, cut));
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) {
        return;
    }
    if (InputField* other = focusedField(); other != nullptr && other != this) {
        other->DeactivateInputField();
    }
    focused_ = true;
    Focused() = this;
    UpdateVisuals();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a handler that calls this again returns at once rather than
    // raising it twice.
    focused_ = false;
    if (Focused() == this) {
        Focused() = nullptr;
    }
    UpdateVisuals();
    onEndEdit.Invoke(text_);
}

InputField* InputField::focusedField() {
    return Focused().get();
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void InputField::Update() {
    Selectable::Update();
    if (focused_) {
        if (!Input::inputString().empty()) {
            Append(Input::inputString());
        }
        for (int i = Input::KeyPressCount(SDLK_BACKSPACE); i > 0; --i) {
            RemoveLastCharacter();
        }
        // Checked last, so text typed in the same frame is part of what onEndEdit receives. Escape
        // keeps the text too.
        if (Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER) ||
            Input::GetKeyDown(SDLK_ESCAPE)) {
            DeactivateInputField();
        }
    }
    UpdateVisuals();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::UpdateVisuals() {
    if (Text* label = textComponent.get()) {
        label->SetText(text_);
        // Blinks twice a second on real time.
        label->SetCaretVisible(focused_ && static_cast<int>(Time::unscaledTime() * 2.0f) % 2 == 0);
    }
    if (Graphic* hint = placeholder.get()) {
        hint->SetEnabled(text_.empty() && !focused_);
    }
}

} // namespace engine
