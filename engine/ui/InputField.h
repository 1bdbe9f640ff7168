#pragma once

#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

enum class ContentType { Standard, IntegerNumber };

// A one-line text entry. A click focuses it; typed text (from Input) goes in at the end,
// Backspace removes the last character, Return or Escape or a press elsewhere ends the edit.
// Integer content keeps digits and one leading minus sign only.
class InputField : public Selectable {
public:
    const std::string& text() const { return text_; }
    // Filtered by the content type and the character limit; raises onValueChanged on a change.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0; // characters; 0 means no limit
    Ref<Text> textComponent;
    Ref<Graphic> placeholder; // shown while the text is empty and the field is not focused
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit, raising onEndEdit with the text.
    void DeactivateInputField();
    // Types `typed` as if it came from the keyboard: filtered, then appended.
    void Append(std::string_view typed);

    // The field being edited, if any.
    static InputField* focusedField();

    void OnPointerClick(const PointerEventData& event) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    friend void RegisterUiTypes();
    std::string Filtered(std::string_view text) const;
    void RemoveLastCharacter();
    void UpdateVisuals();

    std::string text_;
    bool focused_ = false;
};

} // namespace engine
