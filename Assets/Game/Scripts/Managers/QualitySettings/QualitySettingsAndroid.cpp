/*
 * Turns the machine's memory size into a capability tier and has the general settings apply that
 * tier's render scale. This happens once, in the first Update: the threshold text is read from
 * QualitySettingsGeneral, the tier is stored back there, and SetRenderScale is called. That
 * component's Awake must have run by then, because it sets both its Instance and the threshold
 * text.
 */
#include "Assets/Game/Scripts/Managers/QualitySettings/QualitySettingsAndroid.h"

#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/GameObject.h"

namespace Assets::Game::Scripts::Managers::QualitySettings {

namespace {

using Tiers = QualitySettingsGeneral::DeviceCapabilities;

// Split at "/" and read with a point as the decimal separator whatever the locale.
std::vector<double> Thresholds(const std::string& text) {
    std::vector<double> values;
    size_t start = 0;
    // The <= lets an empty last piece through: "7.3/" gives "7.3" and then "", which is warned
    // about and skipped. After the last piece start is size + 1, which ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('/', start), text.size());
        const std::string piece = text.substr(start, end - start);
        double value = 0.0;
        const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (error == std::errc() && last == piece.data() + piece.size() && !piece.empty()) {
            values.push_back(value);
        } else {
            engine::Log::Warning("Quality: the memory threshold \"" + piece + "\" of \"" + text +
                                 "\" is not a number; it is left out");
        }
        start = end + 1;
    }
    return values;
}

} // namespace

Tiers QualitySettingsAndroid::Tier(double memoryGigabytes, const std::string& thresholds) {
    const std::vector<double> t = Thresholds(thresholds);
    constexpr Tiers kOrder[] = {Tiers::HIGH, Tiers::NORMAL, Tiers::LOW};
    // Tiers go by position among the readable numbers. With "7.3/5.3/3.6", 6 GB fails 7.3 but
    // reaches 5.3, giving NORMAL; 3.5 GB reaches none.
    for (size_t i = 0; i < t.size() && i < std::size(kOrder); ++i) {
        if (memoryGigabytes >= t[i]) {
            return kOrder[i];
        }
    }
    return Tiers::VERY_LOW;
}

void QualitySettingsAndroid::Awake() {
    if (!Instance) {
        Instance = this;
    } else {
        engine::Object::Destroy(gameObject());
    }
}

void QualitySettingsAndroid::OnDestroy() {
    if (Instance.get() == this) {
        Instance.Reset();
    }
}

void QualitySettingsAndroid::Update() {
    if (_isSetted) {
        return;
    }
    _isSetted = true;
    QualitySettingsGeneral& general = *QualitySettingsGeneral::Instance;
    // Dividing by 1024.0 keeps the fraction the thresholds need: 5632 becomes 5.5.
    const double memory = engine::SystemInfo::systemMemorySize() / 1024.0;
    std::ostringstream line;
    line << "Device Ram = " << memory;
    engine::Log::Info(line.str());
    general.CurrentDeviceCapability = Tier(memory, general.AndroidRamValues());
    general.SetRenderScale();
}

} // namespace Assets::Game::Scripts::Managers::QualitySettings
