#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct CoroutineTask;

// The return type of a routine: `Coroutine Blink() { co_await WaitForSeconds{0.5f}; ... }`.
// Started with Behaviour::StartCoroutine; awaiting another Coroutine runs it to completion first.
class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        CoroutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    // Awaiting a routine inside another runs it nested, sharing the outer routine's lifetime.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;

    // Hands the frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Identifies a started routine. Default-constructed: none.
struct CoroutineHandle {
    uint64_t id = 0;
    bool isRunning() const;
    explicit operator bool() const { return id != 0; }
};

// Resume in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resume once `seconds` of scaled time have passed (never while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resume once `seconds` of clock time have passed, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resume at the end of this frame, after rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resume after the next physics step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resume in the first frame (checked after Update) where the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Coroutine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resume in the first frame where the predicate no longer holds.
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Coroutine::Handle routine) const;
    void await_resume() const noexcept {}
};

} // namespace engine
