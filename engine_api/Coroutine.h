#pragma once
// Timed sequences as C++20 coroutines. A component method returning Coroutine may co_await:
//   WaitForSeconds{s}          game seconds (stretched by the time scale, frozen at scale 0)
//   WaitForSecondsRealtime{s}  unscaled seconds
//   WaitForEndOfFrame{}        after this frame has been drawn
//   WaitForFixedUpdate{}       after the next physics step
//   NextFrame{}                the next frame
//   another Coroutine          runs it to completion first
// Start it with Component::StartCoroutine; the engine resumes it on later frames and destroys it when
// it is stopped or its owner is destroyed.

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedUpdate };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
};

class Coroutine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// The outermost coroutine's promise, which the scheduler watches.
        promise_type* root = this;
        /// The innermost coroutine currently suspended (only meaningful on the root).
        Handle leaf;
        /// What the innermost coroutine waits for (only meaningful on the root).
        WaitRequest wait{WaitKind::None, 0};
        /// The coroutine awaiting this one, resumed when it finishes.
        Handle parent;
        bool done = false;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                promise_type& p = h.promise();
                p.done = true;
                if (p.parent) {
                    p.root->leaf = p.parent;
                    return p.parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Coroutine() = default;
    explicit Coroutine(Handle h) : h_(h) {}
    Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.promise().done; }
    Handle handle() const { return h_; }
    /// Gives up ownership (the scheduler takes it).
    Handle Release() { return std::exchange(h_, {}); }

    // Awaiting a Coroutine runs it as a nested sequence.
    bool await_ready() const noexcept { return !h_ || h_.promise().done; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        promise_type& me = h_.promise();
        promise_type& parent = awaiting.promise();
        me.parent = Handle::from_promise(parent);
        me.root = parent.root;
        me.root->leaf = h_;
        me.root->wait = {WaitKind::None, 0};
        return h_;
    }
    void await_resume() const noexcept {}

  private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
/// Awaiter that records a wait request on the root coroutine and suspends.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) noexcept {
        auto& p = h.promise();
        p.root->leaf = h;
        p.root->wait = request;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitForSeconds {
    double seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::GameSeconds, seconds}}; }
};
struct WaitForSecondsRealtime {
    double seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::RealSeconds, seconds}}; }
};
struct WaitForEndOfFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::EndOfFrame, 0}}; }
};
struct WaitForFixedUpdate {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::FixedUpdate, 0}}; }
};
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::NextFrame, 0}}; }
};

}  // namespace eng
