/*
 * Draws a window for looking at and changing running scenes. The left pane walks the object trees
 * and stores a clicked object in the shared state; the right pane reads that selection and lists
 * its components. While a component is unfolded, its fields make a round trip each frame: the
 * field info writes the value to JSON, an editor chosen mostly by the shape of that JSON shows it,
 * and only an edit is read back. Hiding the window keeps the selection.
 */
#include "engine/ui/Inspector.h"

#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/assets/LoadContext.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

struct State {
    bool visible = false;
    Ref<GameObject> selected;
};

State& state() {
    static State s;
    return s;
}

void DrawNode(GameObject& object) {
    const Transform* transform = object.transform();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    // ImGui reports a leaf as open, so the TreePop below is reached for it too.
    if (transform->childCount() == 0) {
        flags |= ImGuiTreeNodeFlags_Leaf;
    }
    if (state().selected.get() == &object) {
        flags |= ImGuiTreeNodeFlags_Selected;
    }
    // The address is the id, so siblings stay apart although their nodes share the label id
    // "node".
    ImGui::PushID(&object);
    if (!object.activeInHierarchy()) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    }
    const bool open = ImGui::TreeNodeEx("node", flags, "%s", object.name().c_str());
    if (!object.activeInHierarchy()) {
        ImGui::PopStyleColor();
    }
    // Refers to the item drawn last, so it must come before the children. A click on the arrow
    // only opens or closes the node and does not select it.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) {
        state().selected = &object;
    }
    if (open) {
        for (Transform* child : transform->children()) {
            DrawNode(*child->gameObject());
        }
        ImGui::TreePop();
    }
    ImGui::PopID();
}

// Needs an array of 2 to 4 numbers, which IsNumberList() ensures: the buffer holds four, and the
// default case treats any other count as four.
bool EditNumbers(const char* label, Json& value) {
    float numbers[4] = {};
    const int count = static_cast<int>(value.size());
    for (int i = 0; i < count; ++i) {
        numbers[i] = value[static_cast<size_t>(i)].get<float>();
    }
    bool changed = false;
    switch (count) {
    case 2:
        changed = ImGui::DragFloat2(label, numbers, 0.5f);
        break;
    case 3:
        changed = ImGui::DragFloat3(label, numbers, 0.5f);
        break;
    default:
        changed = ImGui::DragFloat4(label, numbers, 0.5f);
        break;
    }
    if (changed) {
        for (int i = 0; i < count; ++i) {
            value[static_cast<size_t>(i)] = numbers[i];
        }
    }
    return changed;
}

bool IsNumberList(const Json& value) {
    if (!value.is_array() || value.size() < 2 || value.size() > 4) {
        return false;
    }
    for (const Json& item : value) {
        if (!item.is_number()) {
            return false;
        }
    }
    return true;
}

// Shows one field by the shape of its JSON form; true with `value` updated when edited.
bool EditField(const FieldInfo& field, Json& value) {
    const char* label = field.name.c_str();
    if (value.is_boolean()) {
        bool flag = value.get<bool>();
        if (ImGui::Checkbox(label, &flag)) {
            value = flag;
            return true;
        }
        return false;
    }
    // Must precede is_number(), which is true for integers too and would give them the float
    // control.
    if (value.is_number_integer()) {
        int number = value.get<int>();
        if (ImGui::InputInt(label, &number)) {
            value = number;
            return true;
        }
        return false;
    }
    if (value.is_number()) {
        float number = value.get<float>();
        if (ImGui::DragFloat(label, &number, 0.05f)) {
            value = number;
            return true;
        }
        return false;
    }
    if (IsNumberList(value)) {
        return EditNumbers(label, value);
    }
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // Enums and colours arrive as plain strings, so the field's type name is what tells them
        // from ordinary text.
        if (const EnumInfo* info = TypeRegistry::FindEnum(field.typeName)) {
            bool changed = false;
            if (ImGui::BeginCombo(label, text.c_str())) {
                for (const auto& [name, number] : info->members) {
                    if (ImGui::Selectable(name.c_str(), name == text)) {
                        value = name;
                        changed = true;
                    }
                }
                ImGui::EndCombo();
            }
            return changed;
        }
        if (field.typeName == "Color") {
            // Text that does not parse shows as white, but the field keeps its value until the
            // colour is edited.
            const Color color = Color::FromHex(text).value_or(Color::white());
            float channels[4] = {color.r, color.g, color.b, color.a};
            if (ImGui::ColorEdit4(label, channels)) {
                value = Color(channels[0], channels[1], channels[2], channels[3]).ToHex();
                return true;
            }
            return false;
        }
        // Returns true only on Enter, so half-typed text does not reach the component.
        if (ImGui::InputText(label, &text, ImGuiInputTextFlags_EnterReturnsTrue)) {
            value = text;
            return true;
        }
        return false;
    }
    // References, events and records: shown, and editable as JSON text.
    std::string text = value.dump();
    if (ImGui::InputText(label, &text, ImGuiInputTextFlags_EnterReturnsTrue)) {
        // With exceptions off, bad input comes back as a discarded value, and the field is left as
        // it was.
        Json parsed = Json::parse(text, nullptr, false);
        if (parsed.is_discarded()) {
            Log::Warning("Inspector: '" + field.name + "' is not valid JSON");
            return false;
        }
        value = std::move(parsed);
        return true;
    }
    return false;
}

void DrawComponent(Component& component, size_t index) {
    const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(component)));
    // ImGui shows only what precedes ## but uses the whole title as the id, so two components of
    // one type, say Image##1 and Image##2, fold separately.
    const std::string title =
        (type != nullptr ? type->name() : component.typeName()) + "##" + std::to_string(index);
    if (!ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        return;
    }
    ImGui::PushID(static_cast<int>(index));
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        bool enabled = behaviour->enabled();
        if (ImGui::Checkbox("enabled", &enabled)) {
            behaviour->SetEnabled(enabled);
        }
    }
    if (type != nullptr) {
        // A void pointer keeps no type, so the component is turned into an Object pointer first.
        // The field accessors get this exact address; a pointer to another base could differ.
        void* owner = static_cast<Object*>(&component);
        for (const FieldInfo* field : type->AllFields()) {
            Json value = field->write(owner);
            if (EditField(*field, value)) {
                LoadContext context("inspector");
                field->read(owner, value, context);
                if (!context.ok()) {
                    Log::Warning("Inspector: " + context.errors().front().ToString());
                }
            }
        }
    }
    ImGui::PopID();
}

void DrawSelection() {
    GameObject* object = state().selected.get();
    if (object == nullptr) {
        ImGui::TextDisabled("Select an object");
        return;
    }
    bool active = object->activeSelf();
    if (ImGui::Checkbox("##active", &active)) {
        object->SetActive(active);
    }
    ImGui::SameLine();
    ImGui::TextUnformatted(object->name().c_str());
    ImGui::TextDisabled("tag %s, layer %d", object->tag().c_str(), object->layer());
    const auto& components = object->components();
    for (size_t i = 0; i < components.size(); ++i) {
        DrawComponent(*components[i], i);
    }
}

} // namespace

bool Inspector::visible() {
    return state().visible;
}

void Inspector::SetVisible(bool visible) {
    state().visible = visible;
}

void Inspector::Draw() {
    if (!state().visible) {
        return;
    }
    // Position and size apply only when ImGui has no saved state for this window, so the user's
    // later moves stay.
    ImGui::SetNextWindowPos(ImVec2(12.0f, 12.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(520.0f, 640.0f), ImGuiCond_FirstUseEver);
    // The close button clears `visible` through the pointer. Begin returns false when the window
    // is collapsed, and End must be called even then.
    if (!ImGui::Begin("Inspector (F1)", &state().visible)) {
        ImGui::End();
        return;
    }
    const float width = ImGui::GetContentRegionAvail().x;
    // Takes 42% of the width, so 210 of 500, and the full height, since 0 means the space left.
    ImGui::BeginChild("hierarchy", ImVec2(width * 0.42f, 0.0f), true);
    for (Scene* scene : SceneManager::runningScenes()) {
        ImGui::PushID(scene);
        // The fixed id "scene" under the scene's address keeps the node's open state when the name
        // changes. The name goes in through "%s", so a percent sign in it is printed, not read as
        // a format.
        if (ImGui::TreeNodeEx("scene", ImGuiTreeNodeFlags_DefaultOpen, "%s",
                              scene->name().empty() ? "(scene)" : scene->name().c_str())) {
            for (GameObject* root : scene->rootGameObjects()) {
                DrawNode(*root);
            }
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("components", ImVec2(0.0f, 0.0f), true);
    DrawSelection();
    ImGui::EndChild();
    ImGui::End();
}

} // namespace engine
