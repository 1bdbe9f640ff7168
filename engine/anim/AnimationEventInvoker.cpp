/*
 * Turns the clip time a state covered in a frame into calls on the object's components. Fire has
 * Collect list the events passed, sorted by time, then Call looks up each event's operation per
 * component and invokes it. Operations can run arbitrary game code, so the object and its
 * components are held through Ref and tested again before use. The caller owns the set of warnings
 * already given, which is how they stay at one per key across frames.
 */
#include "engine/anim/AnimationEventInvoker.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeindex>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace {

// Clip times come from float clocks; events this close to a span's edge belong to the earlier span.
constexpr double kTolerance = 1e-5;
// A runaway speed on a short clip should not stall the frame.
constexpr int kMaxPassesPerFrame = 64;

// The time is unwrapped, so occurrences from different passes of a loop sort correctly; the event
// is an index into the clip's list.
struct Occurrence {
    double time;
    size_t event;
};

void Collect(const AnimationEventSpan& span, std::vector<Occurrence>& out) {
    const AnimationClip& clip = *span.clip;
    const double length = clip.length;
    for (size_t i = 0; i < clip.events.size(); ++i) {
        const double at = clip.events[i].time;
        // A span normally excludes its start and includes its end. An event at 1.0 fires in the
        // span ending at 1.0 and not again in the one starting there, unless the state has just
        // started.
        const auto after = [&](double point) {
            return span.includeFrom ? point >= span.from - kTolerance : point > span.from + kTolerance;
        };
        if (!span.loop) {
            if (after(at) && at <= span.to + kTolerance) {
                out.push_back({at, i});
            }
            continue;
        }
        // Begins at the last pass whose event lies at or before the start. With length 2, event at
        // 0.5 and span 3.8 to 4.6 this is pass 1: 2.5 is skipped, 4.5 fires, and 6.5 ends the
        // loop.
        double pass = std::floor((span.from - at) / length);
        // Only passes that fire are counted, so the limit applies to each event separately.
        for (int count = 0; count < kMaxPassesPerFrame; ++pass) {
            const double point = pass * length + at;
            if (point > span.to + kTolerance) {
                break;
            }
            if (after(point)) {
                out.push_back({point, i});
                ++count;
            }
        }
    }
    // Occurrences were gathered event by event, so with several passes they are out of order until
    // sorted. Ties keep the clip's event order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.time < b.time; });
}

void Warn(std::set<std::string>& warned, const std::string& key, const std::string& message) {
    if (warned.insert(key).second) {
        Log::Warning(message);
    }
}

// The argument list an operation wants from an event, or false when it takes something else.
bool Arguments(const OperationInfo& operation, const AnimationEvent& event, std::vector<Value>& out) {
    // Call reuses this list for each receiver, so the previous receiver's argument must go first.
    out.clear();
    if (operation.parameters.empty()) {
        return true;
    }
    if (operation.parameters.size() > 1) {
        return false;
    }
    switch (operation.parameters.front()) {
    case ValueKind::Int:
        out.emplace_back(event.intParameter);
        return true;
    case ValueKind::Float:
        out.emplace_back(event.floatParameter);
        return true;
    case ValueKind::String:
        out.emplace_back(event.stringParameter);
        return true;
    case ValueKind::Bool:
        out.emplace_back(event.intParameter != 0);
        return true;
    default:
        return false;
    }
}

void Call(GameObject& object, const AnimationEvent& event, std::set<std::string>& warned) {
    // Works from a snapshot because an operation may add or remove components during the loop. A
    // component destroyed meanwhile reads as null and is skipped.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object.components()) {
        receivers.emplace_back(component.get());
    }
    bool received = false;
    std::vector<Value> arguments;
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.get();
        // typeid of the dereferenced pointer yields the component's actual class, not Component.
        const TypeInfo* info =
            component != nullptr ? TypeRegistry::Find(std::type_index(typeid(*component))) : nullptr;
        const OperationInfo* operation = info != nullptr ? info->FindOperation(event.function) : nullptr;
        if (operation == nullptr) {
            continue;
        }
        // Set before the arguments are checked, so a mismatch is not also reported as having no
        // receiver.
        received = true;
        if (!Arguments(*operation, event, arguments)) {
            Warn(warned, "args:" + event.function,
                 "\"" + object.name() + "\": animation event \"" + event.function + "\" cannot call " +
                     info->name() + "." + operation->name +
                     ": it takes more than one int, float, string or bool");
            continue;
        }
        // Caught per receiver, so one failing operation does not keep the remaining components
        // from getting the event.
        try {
            operation->invoke(static_cast<Object*>(component), arguments);
        } catch (const std::exception& error) {
            Log::Error("\"" + object.name() + "\": animation event \"" + event.function +
                       "\" failed: " + error.what());
        }
    }
    if (!received) {
        Warn(warned, "none:" + event.function,
             "\"" + object.name() + "\": animation event \"" + event.function + "\" has no receiver");
    }
}

} // namespace

void AnimationEventInvoker::Fire(GameObject& object, const AnimationEventSpan& span,
                                 std::set<std::string>& warned) {
    std::vector<Occurrence> occurrences;
    Collect(span, occurrences);
    // An earlier event may destroy the object; the remaining occurrences are then dropped.
    const Ref<GameObject> alive(&object);
    for (const Occurrence& occurrence : occurrences) {
        if (!alive) {
            return;
        }
        Call(object, span.clip->events[occurrence.event], warned);
    }
}

} // namespace engine
