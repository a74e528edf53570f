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

/// What a suspended sequence waits for. None: a nested sequence just started (resumed with the frame's
/// sequences); the others as the awaitables below.
enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedUpdate };

/// One wait: its kind and, for the two timed kinds, the seconds to wait (0 or less: the next frame).
struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
};

/// A timed sequence: the return type of a coroutine. It owns its coroutine frame until it is given to
/// Component::StartCoroutine (or awaited by another sequence); destroying an unstarted one frees the frame
/// without running it. Move-only.
class Coroutine {
  public:
    struct promise_type;
    /// The coroutine frame's handle.
    using Handle = std::coroutine_handle<promise_type>;

    /// The compiler's side of a sequence; the scheduler reads `root`, `leaf` and `wait`. Not for game code.
    struct promise_type {
        /// The outermost coroutine's promise, which the scheduler watches.
        promise_type* root = this;
        /// The innermost coroutine currently suspended (only meaningful on the root).
        Handle leaf;
        /// What the innermost coroutine waits for (only meaningful on the root).
        WaitRequest wait{WaitKind::None, 0};
        /// The coroutine awaiting this one, resumed when it finishes.
        Handle parent;
        /// Set when the body has run to its end.
        bool done = false;

        /// Sequences start suspended: they run first inside StartCoroutine (or when awaited).
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        /// At the end of a nested sequence, continues the sequence that awaited it.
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
        /// Sequences must not throw: an escaping exception ends the process.
        void unhandled_exception() { std::terminate(); }
    };

    /// No sequence: StartCoroutine ignores it, awaiting it continues at once.
    Coroutine() = default;
    /// Takes ownership of the frame `h`.
    explicit Coroutine(Handle h) : h_(h) {}
    /// Moves ownership; `o` is left empty.
    Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    /// Frees the frame held (if any), then takes `o`'s.
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    /// Frees the frame still owned (an unstarted or finished nested sequence).
    ~Coroutine() { Reset(); }

    /// True while this object owns a frame (false when empty, moved from or released).
    bool valid() const { return static_cast<bool>(h_); }
    /// True when empty or when the body has run to its end.
    bool done() const { return !h_ || h_.promise().done; }
    /// The owned frame, null when empty; valid while this object owns it.
    Handle handle() const { return h_; }
    /// Gives up ownership (the scheduler takes it).
    Handle Release() { return std::exchange(h_, {}); }

    // Awaiting a Coroutine runs it as a nested sequence.
    /// An empty or finished sequence is not waited for.
    bool await_ready() const noexcept { return !h_ || h_.promise().done; }
    /// Runs the nested sequence at once, up to its first wait; its waits count for the outer sequence.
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
    /// Resumes the outer sequence after the nested one has finished.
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
    /// Always suspends, even for a wait of 0 seconds.
    bool await_ready() const noexcept { return false; }
    /// Stores the request and the suspended frame on the outermost sequence.
    void await_suspend(Coroutine::Handle h) noexcept {
        auto& p = h.promise();
        p.root->leaf = h;
        p.root->wait = request;
    }
    /// Nothing to hand back.
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of game time (stretched by the time scale, frozen at scale 0), checked with the frame's
/// sequences after the physics steps; resumes on a later frame even for 0 or negative seconds.
struct WaitForSeconds {
    double seconds;
    /// The wait request this awaitable stands for.
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::GameSeconds, seconds}}; }
};
/// Waits `seconds` of unscaled time (runs on while the game is paused); resumes on a later frame even for
/// 0 or negative seconds.
struct WaitForSecondsRealtime {
    double seconds;
    /// The wait request this awaitable stands for.
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::RealSeconds, seconds}}; }
};
/// Waits until this frame has been drawn (before the frame's end and its screenshot).
struct WaitForEndOfFrame {
    /// The wait request this awaitable stands for.
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::EndOfFrame, 0}}; }
};
/// Waits for the next physics step (in this frame when one is still due, else a later frame); while the
/// time scale is 0 no step runs and the sequence waits.
struct WaitForFixedUpdate {
    /// The wait request this awaitable stands for.
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::FixedUpdate, 0}}; }
};
/// Waits one frame: resumes with the next frame's sequences.
struct NextFrame {
    /// The wait request this awaitable stands for.
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::NextFrame, 0}}; }
};

}  // namespace eng
