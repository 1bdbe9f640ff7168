/*
 * Walks the direct children in sibling order and gives each the name pattern with its padded
 * position filled in; grandchildren are left alone.
 */
#include "Assets/Game/Scripts/ChildRename.h"

#include "engine/scene/GameObject.h"

namespace {

constexpr const char* kNumberMark = "%d";

// Pads on the left and never cuts: 7 with 3 digits gives "007", while 123 with 2 digits stays
// "123".
std::string Padded(int number, int digits) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    }
    return text;
}

} // namespace

void ChildRename::RenameAll() {
    const int digits = static_cast<int>(zeros) + 1;
    const std::string mark = kNumberMark;
    engine::Transform* parent = transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        const std::string number = Padded(i + 1, digits);
        std::string name = Name;
        // Replaces every mark in the pattern. The search resumes after the inserted number, so
        // replaced text is not scanned again.
        for (size_t at = name.find(mark); at != std::string::npos; at = name.find(mark, at + number.size())) {
            name.replace(at, mark.size(), number);
        }
        parent->GetChild(i)->gameObject()->SetName(name);
    }
}
