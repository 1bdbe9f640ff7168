/*
 * Shows and hides the settings screen and stops game time when it opens. Start hooks the HUD's
 * button to Open, while Update turns Escape into one step back through an open panel, or into a
 * Toggle.
 */
#include "Assets/Game/Scripts/SettingsShortcut.h"

#include "engine/scene/FindObjects.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

#include "Assets/Game/Scripts/GamePlayUI.h"

void SettingsShortcut::Awake() {
    Instance = this;
}

void SettingsShortcut::OnDestroy() {
    hudButton_.Disconnect();
    // A later shortcut may have taken Instance over in its own Awake, so only the current holder
    // clears it.
    if (Instance.get() == this) {
        Instance.Reset();
    }
}

void SettingsShortcut::Start() {
    // The HUD is a prefab of its own and starts hidden, so its button is wired here.
    GamePlayUI* hud = GamePlayUI::Instance();
    if (hud == nullptr) {
        hud = engine::FindObjectOfType<GamePlayUI>(true);
    }
    if (hud != nullptr && hud->SettingsTransform) {
        if (auto* button = hud->SettingsTransform->gameObject()->GetComponent<engine::Button>()) {
            hudButton_ = button->onClick.AddListener([self = engine::Ref<SettingsShortcut>(this)] {
                if (self) {
                    self->Open();
                }
            });
        }
    }
}

void SettingsShortcut::Update() {
    const bool editing = engine::InputField::focusedField() != nullptr;
    // Escape may already have ended the edit and cleared the focus when this runs, so last frame's
    // state counts too. Otherwise that one press would also close a panel or toggle the screen.
    if (engine::Input::GetKeyDown(SDLK_ESCAPE) && !editing && !editingLastFrame_) {
        // Back out one step: an open panel to the backdrop, the backdrop to the game.
        if (BaseSettingPanel* panel = OpenPanel()) {
            panel->Close();
        } else {
            Toggle();
        }
    }
    editingLastFrame_ = editing;
}

BaseSettingPanel* SettingsShortcut::OpenPanel() const {
    if (!isOpen()) {
        return nullptr;
    }
    for (const engine::Ref<BaseSettingPanel>& panel : panels) {
        if (panel && panel->isOpen()) {
            return panel.get();
        }
    }
    return nullptr;
}

void SettingsShortcut::Open() {
    if (isOpen()) {
        return;
    }
    screen->gameObject()->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
}

void SettingsShortcut::Close() {
    if (!isOpen()) {
        return;
    }
    // Must come before the screen is hidden, because OpenPanel returns null once isOpen is false.
    if (BaseSettingPanel* panel = OpenPanel()) {
        panel->Close();
    }
    screen->gameObject()->SetActive(false);
    screen->OnClose();
}

void SettingsShortcut::Toggle() {
    if (isOpen()) {
        Close();
    } else {
        Open();
    }
}
