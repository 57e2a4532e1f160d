#pragma once
// A result that arrives later on the UI thread: from the background executor, a timer, a
// prompt or a chain of continuations. Everything about a task happens on the UI thread;
// producers on other threads post their result there first.
//
// Dropping a task that was neither continued (`then`) nor detached cancels it: its result
// is dropped when it arrives and nothing it would have continued runs.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace gui {

class App;

struct Unit {};

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskState {
    using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;
    std::optional<Stored> value;
    std::function<void(Stored&&, App&)> continuation;
    bool cancelled = false;

    void resolve(Stored&& v, App& app) {
        if (cancelled) return;
        if (continuation) {
            auto c = std::move(continuation);
            continuation = nullptr;
            c(std::move(v), app);
        } else {
            value = std::move(v);
        }
    }
};

template <class T>
using Stored = typename TaskState<T>::Stored;

template <class T, class F>
struct ThenResult {
    using type = std::invoke_result_t<F, T&&, App&>;
};
template <class F>
struct ThenResult<void, F> {
    using type = std::invoke_result_t<F, App&>;
};

}  // namespace detail

template <class T>
class Task {
public:
    using State = detail::TaskState<T>;
    using Stored = detail::Stored<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            cancel();
            state_ = std::move(o.state_);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { cancel(); }

    // A task whose result is already there.
    static Task ready(Stored value) {
        auto s = std::make_shared<State>();
        s->value = std::move(value);
        return Task(std::move(s));
    }

    bool valid() const { return state_ != nullptr; }
    bool is_ready() const { return state_ && state_->value.has_value(); }
    // The result once it arrived (and was not handed to a continuation).
    const std::optional<Stored>& result() const { return state_->value; }

    // Runs `f` on the UI thread with the result (nothing for `Task<void>`) and the app;
    // the returned task carries what `f` returns.
    template <class F>
    auto then(F f, App& app) && {
        using R = typename detail::ThenResult<T, F>::type;
        auto next = std::make_shared<detail::TaskState<R>>();
        auto body = [f = std::move(f), next](Stored&& v, App& a) mutable {
            if (next->cancelled) return;
            if constexpr (std::is_void_v<R>) {
                if constexpr (std::is_void_v<T>) f(a);
                else f(std::move(v), a);
                next->resolve(Unit{}, a);
            } else {
                if constexpr (std::is_void_v<T>) next->resolve(f(a), a);
                else next->resolve(f(std::move(v), a), a);
            }
        };
        auto state = std::exchange(state_, nullptr);
        if (state->value) {
            auto v = std::move(*state->value);
            state->value.reset();
            body(std::move(v), app);
        } else {
            state->continuation = std::move(body);
        }
        return Task<R>(std::move(next));
    }

    // Lets the task run to its end without a handle.
    void detach() { state_ = nullptr; }

    // For producers: the state to resolve.
    const std::shared_ptr<State>& state() const { return state_; }

private:
    void cancel() {
        if (state_) state_->cancelled = true;
        state_ = nullptr;
    }
    std::shared_ptr<State> state_;
};

// A pending task and the state its producer resolves.
template <class T>
std::pair<Task<T>, std::shared_ptr<detail::TaskState<T>>> make_task() {
    auto s = std::make_shared<detail::TaskState<T>>();
    return {Task<T>(s), s};
}

}  // namespace gui
