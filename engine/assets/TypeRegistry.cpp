/*
 * Holds the process-wide tables of types and enumerations and answers lookups by name or by C++
 * type. Entries sit in one static state, filled through Add and AddEnum and read by the finders,
 * which return null for something unknown. A type links to its base by pointer, so member lookups
 * walk that chain from the derived type upwards. No lock guards the tables, so registration must
 * not overlap with lookups on other threads.
 */
#include "engine/assets/TypeRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/scene/Object.h"

namespace engine {

namespace {

struct RegistryState {
    // Owns the entries; the two maps below only point at them. Holding them by unique_ptr keeps
    // their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<TypeInfo>> types;
    // The transparent comparator lets Find search with a string_view without building a string.
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::type_index, EnumInfo> enums;
};

RegistryState& State() {
    // Constructed on first use, so registration works even from another file's static initialiser.
    static RegistryState state;
    return state;
}

} // namespace

// When several members share a value the first registered wins: with {"Off", 0} and {"Default",
// 0}, 0 gives "Off". The pointer refers into members and lasts until they change.
const std::string* EnumInfo::NameOf(int value) const {
    for (const auto& [memberName, number] : members) {
        if (number == value) {
            return &memberName;
        }
    }
    return nullptr;
}

const int* EnumInfo::ValueOf(std::string_view memberName) const {
    for (const auto& [candidate, number] : members) {
        if (candidate == memberName) {
            return &number;
        }
    }
    return nullptr;
}

// Compares addresses, which works because each type has a single entry that Add updates in place.
// A type counts as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* current = this; current != nullptr; current = current->base_) {
        if (current == &other) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    return create_ ? create_() : nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* current = this; current != nullptr; current = current->base_) {
        for (const FieldInfo& field : current->fields_) {
            if (field.name == fieldName) {
                return &field;
            }
        }
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    for (const TypeInfo* current = this; current != nullptr; current = current->base_) {
        for (const OperationInfo& operation : current->operations_) {
            if (operation.name == operationName) {
                return &operation;
            }
        }
    }
    return nullptr;
}

// With a base holding a and b and a derived type holding c, the result is a, b, c. A shadowed
// field is listed along with the one that hides it. The pointers refer into fields_, so adding
// another field to a type can invalidate them.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out =
        base_ != nullptr ? base_->AllFields() : std::vector<const FieldInfo*>{};
    for (const FieldInfo& field : fields_) {
        out.push_back(&field);
    }
    return out;
}

std::vector<const OperationInfo*> TypeInfo::AllOperations() const {
    std::vector<const OperationInfo*> out =
        base_ != nullptr ? base_->AllOperations() : std::vector<const OperationInfo*>{};
    for (const OperationInfo& operation : operations_) {
        out.push_back(&operation);
    }
    return out;
}

// Goes from the derived type to its base, the reverse of AllFields, and also copies shadowed
// fields.
void TypeInfo::CloneFields(const void* source, void* target, const CloneContext& context) const {
    for (const TypeInfo* current = this; current != nullptr; current = current->base_) {
        for (const FieldInfo& field : current->fields_) {
            field.clone(source, target, context);
        }
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const auto& byName = State().byName;
    auto it = byName.find(name);
    return it != byName.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    const auto& byType = State().byType;
    auto it = byType.find(type);
    return it != byType.end() ? it->second : nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
    const auto& enums = State().enums;
    auto it = enums.find(type);
    return it != enums.end() ? &it->second : nullptr;
}

// Enumerations are indexed by type only, so a name costs a scan of them all.
const EnumInfo* TypeRegistry::FindEnum(std::string_view name) {
    for (const auto& [type, info] : State().enums) {
        if (info.name == name) {
            return &info;
        }
    }
    return nullptr;
}

// In order of first registration; a type registered again keeps its place.
std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (const auto& type : State().types) {
        out.push_back(type.get());
    }
    return out;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    RegistryState& state = State();
    // Registering a type again replaces its entry in place, so pointers held elsewhere stay valid.
    if (auto it = state.byType.find(info->type()); it != state.byType.end()) {
        TypeInfo& existing = *it->second;
        // Removed while the old name is still known, as the new entry may carry another.
        state.byName.erase(existing.name());
        // Replaces fields, operations, base and create function alike, so the registration has to
        // add them all again.
        existing = std::move(*info);
        state.byName[existing.name()] = &existing;
        return existing;
    }
    // Taken before the move below, which leaves info null.
    TypeInfo& added = *info;
    state.byName[added.name()] = &added;
    state.byType[added.type()] = &added;
    state.types.push_back(std::move(info));
    return added;
}

void TypeRegistry::AddEnum(std::type_index type, EnumInfo info) {
    State().enums[type] = std::move(info);
}

} // namespace engine
