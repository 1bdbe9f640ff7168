/*
 * Compares the owner's health with the last value shown, late in each frame, and touches the bar
 * only when the two differ.
 */
#include "Assets/Game/Scripts/Capturable/HealthBarWatcher.h"

namespace Assets::Game::Scripts::Capturable {

void HealthBarWatcher::Start() {
    if (_bar) {
        _bar->SetActive(false);
    }
}

void HealthBarWatcher::LateUpdate() {
    // The shown value starts at -1, so a first reading of 100 already counts as a change.
    if (!_health || _health->currentHealth == _shown) {
        return;
    }
    _shown = _health->currentHealth;
    const bool hurt = _health->IsAlive() && _shown < _health->maxHealth;
    if (_bar) {
        _bar->SetActive(hurt);
    }
    if (hurt && _healthCanvas) {
        _healthCanvas->SetHealthBarValues(_health->maxHealth, _shown, kFillSeconds);
    }
}

} // namespace Assets::Game::Scripts::Capturable
