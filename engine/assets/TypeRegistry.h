#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Value.h"

namespace engine {

using Json = nlohmann::json;

class LoadContext;
class CloneContext;
class Object;

// A configurable field of a registered type. The owner pointer is the Object* for object types and
// the struct's own address for plain records.
struct FieldInfo {
    std::string name;
    std::string typeName;
    // Reads `value` into the owner; problems go to the context (with the JSON path) and leave the
    // field as it was.
    std::function<void(void* owner, const Json& value, LoadContext& context)> read;
    std::function<Json(const void* owner)> write;
    // Copies the field from one instance to another, remapping references into a copied tree.
    std::function<void(const void* source, void* target, const CloneContext& context)> clone;
};

// An operation callable by name: from data-bound events, invokes, animation events, scripts.
struct OperationInfo {
    std::string name;
    std::vector<ValueKind> parameters;
    std::function<void(void* owner, std::span<const Value> arguments)> invoke;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> members;
    const std::string* NameOf(int value) const;
    const int* ValueOf(std::string_view name) const;
};

// Everything the registry knows of one type.
class TypeInfo {
public:
    enum class Kind { Component, Asset, Record };

    TypeInfo(std::string name, std::type_index type, Kind kind)
        : name_(std::move(name)), type_(type), kind_(kind) {}

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    Kind kind() const { return kind_; }
    bool isComponent() const { return kind_ == Kind::Component; }
    bool isAsset() const { return kind_ == Kind::Asset; }
    const TypeInfo* base() const { return base_; }
    bool IsA(const TypeInfo& other) const;
    bool isCreatable() const { return static_cast<bool>(create_); }

    // A new default instance of a component or asset type.
    std::unique_ptr<Object> Create() const;

    // Own fields and operations, then the base's (so a derived type may shadow a base's entry).
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    // Every field, base type's first.
    std::vector<const FieldInfo*> AllFields() const;
    std::vector<const OperationInfo*> AllOperations() const;

    // Copies every field from one instance to another of this type.
    void CloneFields(const void* source, void* target, const CloneContext& context) const;

private:
    template <class T> friend class TypeBuilder;
    std::string name_;
    std::type_index type_;
    Kind kind_;
    const TypeInfo* base_ = nullptr;
    std::function<std::unique_ptr<Object>()> create_;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
};

// The process-wide table of registered types and enumerations.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <class T> static const TypeInfo* Of() { return Find(std::type_index(typeid(T))); }
    static const EnumInfo* FindEnum(std::type_index type);
    static const EnumInfo* FindEnum(std::string_view name);
    static std::vector<const TypeInfo*> All();

    // Registration entry points; prefer engine::Register<T>() and engine::RegisterEnum<E>().
    static TypeInfo& Add(std::unique_ptr<TypeInfo> info);
    static void AddEnum(std::type_index type, EnumInfo info);
};

} // namespace engine
