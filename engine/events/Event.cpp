/*
 * Loads, writes, clones and runs the calls an event binds in data. ReadPersistentCalls turns JSON
 * entries into PersistentCall records, resolving target, component and operation and checking
 * argument kinds against what the event passes. InvokePersistent relies on that check when it
 * hands an operation the leading part of the event's arguments. An entry that cannot be bound is
 * dropped while the others still load. Cloning copies the records and points each target at its
 * mapped counterpart.
 */
#include "engine/events/Event.h"

#include <exception>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/events/EventSerializer.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Builds a parameter list for error messages; an operation without parameters shows as "()".
std::string Signature(const std::vector<ValueKind>& kinds) {
    std::string out = "(";
    for (size_t i = 0; i < kinds.size(); ++i) {
        out += (i > 0 ? ", " : "") + std::string(ToString(kinds[i]));
    }
    return out + ")";
}

// Reads a constant argument of the kind the operation takes.
std::optional<Value> ReadArgument(const Json& value, ValueKind kind, LoadContext& context) {
    auto scope = context.Enter("argument");
    switch (kind) {
    case ValueKind::Bool: {
        bool v = false;
        Serializer<bool>::Read(value, v, context);
        return Value(v);
    }
    case ValueKind::Int: {
        int v = 0;
        Serializer<int>::Read(value, v, context);
        return Value(v);
    }
    case ValueKind::Float: {
        float v = 0;
        Serializer<float>::Read(value, v, context);
        return Value(v);
    }
    case ValueKind::String: {
        std::string v;
        Serializer<std::string>::Read(value, v, context);
        return Value(v);
    }
    case ValueKind::Vector2: {
        Vector2 v;
        Serializer<Vector2>::Read(value, v, context);
        return Value(v);
    }
    case ValueKind::Vector3: {
        Vector3 v;
        Serializer<Vector3>::Read(value, v, context);
        return Value(v);
    }
    case ValueKind::Color: {
        Color v;
        Serializer<Color>::Read(value, v, context);
        return Value(v);
    }
    case ValueKind::Object: {
        // A JSON null and a reference that does not resolve both end as an empty ObjectId, so the
        // call keeps an argument either way.
        Object* object = value.is_null() ? nullptr : context.ResolveReference(value);
        return Value(object != nullptr ? object->id() : ObjectId{});
    }
    case ValueKind::None:
        break;
    }
    context.Error("this operation takes no argument");
    return std::nullopt;
}

} // namespace

// A call gets its constant argument if it has one, nothing if its operation takes nothing, and
// otherwise the first of the event's arguments.
void EventBase::InvokePersistent(std::span<const Value> arguments) const {
    // A copy: a call may rebind the event.
    const std::vector<PersistentCall> calls = persistentCalls;
    for (const PersistentCall& call : calls) {
        Object* target = call.target.get();
        // A call whose target or operation is null is skipped without stopping those after it.
        if (target == nullptr || call.operation == nullptr) {
            continue;
        }
        // The try sits inside the loop so that a std::exception from one call is logged and the
        // next call still runs.
        try {
            if (call.argument) {
                call.operation->invoke(target, std::span<const Value>(&*call.argument, 1));
            } else if (call.operation->parameters.empty()) {
                call.operation->invoke(target, {});
            } else {
                // An operation may take fewer values than the event passes: with two arguments and
                // one parameter it sees just the first. Taking more would run past the span, which
                // ReadPersistentCalls rules out at load.
                call.operation->invoke(target, arguments.first(call.operation->parameters.size()));
            }
        } catch (const std::exception& error) {
            Log::Error("Event call " + call.operation->name + " on " + detail::ReferenceLabel(target) +
                       " failed: " + error.what());
        }
    }
}

namespace detail {

// Collects into a local list and replaces out at the end. A value that is not an array leaves out
// as it was, while an array replaces it even when entries were dropped.
void ReadPersistentCalls(const Json& value, std::vector<PersistentCall>& out,
                         const std::vector<ValueKind>& eventKinds, LoadContext& context) {
    if (!value.is_array()) {
        context.Error("expected a list of calls, got " + DescribeJson(value));
        return;
    }
    std::vector<PersistentCall> calls;
    for (size_t i = 0; i < value.size(); ++i) {
        auto scope = context.Enter(i);
        const Json& entry = value[i];
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("method") ||
            !entry["method"].is_string()) {
            context.Error("expected {\"target\": reference, \"method\": name, ...}, got " +
                          DescribeJson(entry));
            continue;
        }
        // An unknown key is reported but does not drop the call.
        for (const auto& [key, unused] : entry.items()) {
            if (key != "target" && key != "component" && key != "method" && key != "argument") {
                auto keyScope = context.Enter(key);
                context.Error("unknown key in an event call");
            }
        }
        Object* target = nullptr;
        {
            auto targetScope = context.Enter("target");
            target = context.ResolveReference(entry["target"]);
        }
        if (target == nullptr) {
            continue;
        }
        // With a component named, the target must be a game object, and the call moves to its
        // first component whose own registered type has that name; further ones of that type are
        // not considered.
        if (entry.contains("component")) {
            auto componentScope = context.Enter("component");
            const std::string wanted =
                entry["component"].is_string() ? entry["component"].get<std::string>() : "";
            GameObject* object = AsGameObject(target);
            Object* found = nullptr;
            if (object != nullptr) {
                for (const auto& component : object->components()) {
                    const TypeInfo* type = TypeRegistry::Find(typeid(*component));
                    if (type != nullptr && type->name() == wanted) {
                        found = component.get();
                        break;
                    }
                }
            }
            if (found == nullptr) {
                context.Error(ReferenceLabel(target) + " has no component '" + wanted + "'");
                continue;
            }
            target = found;
        }
        // Looked up after the component step, so the operation is sought on the component's type
        // rather than the game object's.
        const TypeInfo* type = TypeRegistry::Find(typeid(*target));
        const std::string method = entry["method"].get<std::string>();
        const OperationInfo* operation = type != nullptr ? type->FindOperation(method) : nullptr;
        if (operation == nullptr) {
            auto methodScope = context.Enter("method");
            context.Error((type != nullptr ? type->name() : target->typeName()) + " has no operation '" +
                          method + "'");
            continue;
        }
        PersistentCall call;
        call.target = target;
        call.operation = operation;
        if (entry.contains("argument")) {
            // A constant fills exactly one parameter, so operations with none or several are
            // refused before parameters[0] is read.
            if (operation->parameters.size() != 1) {
                auto argumentScope = context.Enter("argument");
                context.Error("'" + method + "' takes " + Signature(operation->parameters) +
                              ", so it cannot be given one constant argument");
                continue;
            }
            call.argument = ReadArgument(entry["argument"], operation->parameters[0], context);
        } else if (!operation->parameters.empty()) {
            // Parameters are matched with event kinds from the left, and surplus event kinds are
            // ignored. With three parameters against two event kinds, matches starts false and the
            // loop never indexes past eventKinds.
            bool matches = operation->parameters.size() <= eventKinds.size();
            for (size_t k = 0; matches && k < operation->parameters.size(); ++k) {
                matches = Accepts(operation->parameters[k], eventKinds[k]);
            }
            if (!matches) {
                auto methodScope = context.Enter("method");
                context.Error("'" + method + "' takes " + Signature(operation->parameters) +
                              " but the event passes " + Signature(eventKinds) + "; give an \"argument\"");
                continue;
            }
        }
        calls.push_back(std::move(call));
    }
    out = std::move(calls);
}

Json WritePersistentCalls(const std::vector<PersistentCall>& calls) {
    Json out = Json::array();
    for (const PersistentCall& call : calls) {
        out.push_back({{"target", ReferenceLabel(call.target.get())},
                       {"method", call.operation != nullptr ? call.operation->name : ""}});
    }
    return out;
}

void ClonePersistentCalls(const std::vector<PersistentCall>& source, std::vector<PersistentCall>& target,
                          const CloneContext& context) {
    // The assignment copies operation pointers and constant arguments as they are; just the
    // targets go through the map, and null ones stay null.
    target = source;
    for (PersistentCall& call : target) {
        if (Object* object = call.target.get()) {
            call.target = context.Map(object);
        }
    }
}

} // namespace detail

} // namespace engine
