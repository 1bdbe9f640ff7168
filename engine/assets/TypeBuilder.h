/*
 * Turns C++ types into registry entries at start-up. Register creates the TypeInfo, hands it to
 * TypeRegistry and returns a builder whose chained calls add to that stored entry. Each call wraps
 * a member pointer in a closure that takes an untyped owner, so later callers can read, write,
 * clone or invoke by name without knowing T. Base types have to be registered before the types
 * that name them in Base.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/assets/Serializer.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Assert.h"

namespace engine {

// A forward declaration is enough for the is_base_of test in Register, which needs the derived
// type complete but not the base.
class Component;
class Asset;

// Adds fields and operations to a registered type by member pointer:
//   Register<Health>("Health").Field("maxHealth", &Health::maxHealth).Operation("Kill", &Health::Kill);
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Inherits the fields and operations of an already registered base type.
    template <class B> TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // Stores a pointer to the base's entry instead of copying its fields, so fields added to
        // the base later are seen too. There is one base per type: a second call replaces the
        // first.
        info_.base_ = TypeRegistry::Of<B>();
        LL_ASSERT(info_.base_ != nullptr, "register the base type first");
        return *this;
    }

    // C is deduced from the member pointer and may be a base of T: &Derived::x has type M Base::*
    // when x is declared in Base. Names aren't checked for duplicates; within one type FindField
    // returns the first match.
    template <class M, class C> TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo field;
        field.name = std::move(name);
        field.typeName = Serializer<M>::TypeName();
        field.read = [member](void* owner, const Json& value, LoadContext& context) {
            Serializer<M>::Read(value, Self(owner)->*member, context);
        };
        field.write = [member](const void* owner) {
            // The const is cast away only because Self takes a plain void*.
            return Serializer<M>::Write(Self(const_cast<void*>(owner))->*member);
        };
        field.clone = [member](const void* source, void* target, const CloneContext& context) {
            Serializer<M>::Clone(Self(const_cast<void*>(source))->*member, Self(target)->*member, context);
        };
        info_.fields_.push_back(std::move(field));
        return *this;
    }

    // The parameter list is deduced from the method, and whatever the method returns is discarded.
    template <class R, class C, class... A> TypeBuilder& Operation(std::string name, R (C::*method)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        AddOperation<A...>(std::move(name), [method](void* owner, std::span<const Value> arguments) {
            Call<A...>(Self(owner), method, arguments, std::index_sequence_for<A...>{});
        });
        return *this;
    }
    // Pointers to const methods are a distinct type, so they need an overload of their own.
    template <class R, class C, class... A>
    TypeBuilder& Operation(std::string name, R (C::*method)(A...) const) {
        static_assert(std::is_base_of_v<C, T>);
        AddOperation<A...>(std::move(name), [method](void* owner, std::span<const Value> arguments) {
            Call<A...>(Self(owner), method, arguments, std::index_sequence_for<A...>{});
        });
        return *this;
    }

    // How the registry makes a new instance; set by Register for default-constructible objects.
    TypeBuilder& SetCreate(std::function<std::unique_ptr<Object>()> create) {
        info_.create_ = std::move(create);
        return *this;
    }

private:
    // A void* must be cast back to the type it was made from. Objects are passed as Object*, so
    // the cast goes through Object, which adjusts the address if T has several bases and lets a
    // base type's closures take the same pointer. A record is passed as its own address.
    static T* Self(void* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(static_cast<Object*>(owner));
        } else {
            return static_cast<T*>(owner);
        }
    }

    template <class... A, class Invoker> void AddOperation(std::string name, Invoker invoker) {
        OperationInfo operation;
        operation.name = std::move(name);
        // Decaying strips references and const, so a method taking (int, const std::string&) lists
        // {Int, String}. A parameter type without ValueTraits fails to compile here.
        operation.parameters = {ValueTraits<std::decay_t<A>>::kind...};
        operation.invoke = std::move(invoker);
        info_.operations_.push_back(std::move(operation));
    }

    // The index sequence pairs each parameter type with the argument at its position: for (float,
    // bool), arguments[0] is read as float and arguments[1] as bool. Kinds have to be checked
    // beforehand, since From throws on a mismatch.
    template <class... A, class Target, class Method, size_t... I>
    static void Call(Target* target, Method method, std::span<const Value> arguments,
                     std::index_sequence<I...>) {
        LL_ASSERT(arguments.size() == sizeof...(A), "argument count checked by the caller");
        (target->*method)(ValueTraits<std::decay_t<A>>::From(arguments[I])...);
    }

    TypeInfo& info_;
};

// Registers T under `name`. Components and assets become creatable by name; other classes are
// plain records usable as fields. Call once per type from the module's registration table.
template <class T> TypeBuilder<T> Register(std::string name) {
    TypeInfo::Kind kind = TypeInfo::Kind::Record;
    // Components are Objects too, so this test must come first or they would be filed as assets.
    if constexpr (std::is_base_of_v<Component, T>) {
        kind = TypeInfo::Kind::Component;
    } else if constexpr (std::is_base_of_v<Object, T>) {
        kind = TypeInfo::Kind::Asset;
    }
    auto info = std::make_unique<TypeInfo>(std::move(name), std::type_index(typeid(T)), kind);
    TypeInfo& added = TypeRegistry::Add(std::move(info));
    TypeBuilder<T> builder(added);
    // Other types, such as abstract components, keep an empty create function, which makes
    // isCreatable() false.
    if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
        builder.SetCreate([] { return std::unique_ptr<Object>(new T()); });
    }
    return builder;
}

template <class E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> members) {
    EnumInfo info;
    info.name = std::move(name);
    for (const auto& [memberName, value] : members) {
        // Stored as int, the same form in which ValueTraits passes enumerations.
        info.members.emplace_back(memberName, static_cast<int>(value));
    }
    TypeRegistry::AddEnum(std::type_index(typeid(E)), std::move(info));
}

} // namespace engine
