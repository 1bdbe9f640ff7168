/*
 * Calls registered operations by name once their scaled time has come. Schedule checks the
 * operation and appends an entry; RunDue collects the due entries, sorts them, calls them and then
 * erases the cancelled ones. Cancelling only sets a flag, so the positions RunDue collected stay
 * valid while the called operations schedule or cancel others.
 */
#include "engine/time/InvokeScheduler.h"

#include <algorithm>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct Entry {
    ObjectId owner;
    std::string operation;
    double due;
    double repeatRate; // < 0: once
    uint64_t order;
    bool cancelled = false;
};

struct InvokeState {
    std::vector<Entry> entries;
    uint64_t nextOrder = 0;
};

InvokeState& State() {
    static InvokeState state;
    return state;
}

} // namespace

void InvokeScheduler::Schedule(Behaviour& owner, std::string_view operation, float delay, float repeatRate) {
    const TypeInfo* type = TypeRegistry::Find(typeid(owner));
    const OperationInfo* op = type != nullptr ? type->FindOperation(operation) : nullptr;
    // Operations with parameters are refused, as RunDue invokes with an empty argument list.
    if (op == nullptr || !op->parameters.empty()) {
        Log::Error("Trying to Invoke method: " + owner.typeName() + "." + std::string(operation) +
                   " couldn't be called.");
        return;
    }
    InvokeState& state = State();
    // At time 2.0 a delay of 0.5 is due at 2.5; a negative delay counts as 0. A repeat rate of 0
    // or less is stored as -1, a single call.
    state.entries.push_back(Entry{owner.id(), std::string(operation),
                                  Time::timeAsDouble() + std::max(0.0f, delay),
                                  repeatRate > 0.0f ? repeatRate : -1.0, state.nextOrder++});
}

void InvokeScheduler::Cancel(ObjectId owner) {
    for (Entry& entry : State().entries) {
        if (entry.owner == owner) {
            entry.cancelled = true;
        }
    }
}

void InvokeScheduler::Cancel(ObjectId owner, std::string_view operation) {
    for (Entry& entry : State().entries) {
        if (entry.owner == owner && entry.operation == operation) {
            entry.cancelled = true;
        }
    }
}

bool InvokeScheduler::IsInvoking(ObjectId owner, std::string_view operation) {
    return std::any_of(State().entries.begin(), State().entries.end(), [&](const Entry& entry) {
        return !entry.cancelled && entry.owner == owner && entry.operation == operation;
    });
}

void InvokeScheduler::RunDue() {
    InvokeState& state = State();
    const double now = Time::timeAsDouble();
    // Entries added by the calls below are not in this list, so even one without delay waits for
    // the next run.
    std::vector<size_t> due;
    for (size_t i = 0; i < state.entries.size(); ++i) {
        if (!state.entries[i].cancelled && state.entries[i].due <= now + 1e-9) {
            due.push_back(i);
        }
    }
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        const Entry& x = state.entries[a];
        const Entry& y = state.entries[b];
        // Equal due times run in the order they were scheduled.
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    // Copies: a call may schedule more entries and so move the vector.
    for (size_t index : due) {
        Entry entry = state.entries[index];
        // An earlier call in this run may have cancelled it.
        if (state.entries[index].cancelled) {
            continue;
        }
        if (entry.repeatRate > 0.0) {
            // Counted from the old due time, so repeats don't drift: due at 1.0 with rate 0.5 and
            // run at 1.02, it comes next at 1.5. An entry is called at most once per run.
            state.entries[index].due = entry.due + entry.repeatRate;
        } else {
            // Marked before the call, so inside it IsInvoking no longer sees this entry and the
            // operation may schedule itself afresh.
            state.entries[index].cancelled = true;
        }
        auto* owner = dynamic_cast<Behaviour*>(Object::Resolve(entry.owner));
        if (owner == nullptr) {
            state.entries[index].cancelled = true;
            continue;
        }
        const TypeInfo* type = TypeRegistry::Find(typeid(*owner));
        const OperationInfo* op = type->FindOperation(entry.operation);
        Lifecycle::Call(*owner, entry.operation.c_str(),
                        [&] { op->invoke(static_cast<Object*>(owner), {}); });
    }
    std::erase_if(state.entries, [](const Entry& entry) { return entry.cancelled; });
}

void InvokeScheduler::Clear() {
    State().entries.clear();
}

} // namespace engine
