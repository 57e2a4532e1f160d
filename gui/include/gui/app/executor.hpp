#pragma once
// The background executor (a pool of worker threads), tasks on the UI thread's loop,
// timers, and channels from worker threads to the UI thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "gui/app/app.hpp"

namespace gui {

class BackgroundExecutor {
public:
    explicit BackgroundExecutor(unsigned threads);
    // Drops the work that has not started and waits for the running work.
    ~BackgroundExecutor();
    BackgroundExecutor(const BackgroundExecutor&) = delete;
    BackgroundExecutor& operator=(const BackgroundExecutor&) = delete;

    void run(std::function<void()> work);

private:
    void loop();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

template <class F>
auto App::background_spawn(F&& f) -> Task<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    auto [task, state] = make_task<R>();
    background_->run([post = poster(), f = std::forward<F>(f), state = state]() mutable {
        if constexpr (std::is_void_v<R>) {
            f();
            post([state](App& app) { state->resolve(Unit{}, app); });
        } else {
            auto result = std::make_shared<R>(f());
            post([state, result](App& app) { state->resolve(std::move(*result), app); });
        }
    });
    return std::move(task);
}

template <class F>
auto App::spawn(F&& f) -> Task<std::invoke_result_t<F, App&>> {
    using R = std::invoke_result_t<F, App&>;
    auto [task, state] = make_task<R>();
    post_from_any_thread([f = std::forward<F>(f), state = state](App& app) mutable {
        UpdateScope scope(app);
        if constexpr (std::is_void_v<R>) {
            f(app);
            state->resolve(Unit{}, app);
        } else {
            state->resolve(f(app), app);
        }
    });
    return std::move(task);
}

// A queue from any thread to a handler on the UI thread. Sending after the receiver is
// gone drops the value.
template <class T>
class Channel {
public:
    struct State {
        std::mutex mutex;
        std::deque<T> queue;
        bool wake_posted = false;
        std::function<void(T&&, App&)> handler;  // UI thread only
    };

    class Sender {
    public:
        Sender(std::shared_ptr<State> s, Poster post) : state_(std::move(s)), post_(std::move(post)) {}
        void send(T value) const {
            bool post = false;
            {
                std::lock_guard lock(state_->mutex);
                state_->queue.push_back(std::move(value));
                post = !std::exchange(state_->wake_posted, true);
            }
            if (post) post_([weak = std::weak_ptr<State>(state_)](App& app) { drain(weak, app); });
        }

    private:
        std::shared_ptr<State> state_;
        Poster post_;
    };

    class Receiver {
    public:
        explicit Receiver(std::shared_ptr<State> s) : state_(std::move(s)) {}
        // `f(T&&, App&)` on the UI thread for each value, in order.
        void on_receive(std::function<void(T&&, App&)> f) { state_->handler = std::move(f); }

    private:
        std::shared_ptr<State> state_;
    };

    static std::pair<Sender, Receiver> make(App& app) {
        auto s = std::make_shared<State>();
        return {Sender(s, app.poster()), Receiver(s)};
    }

private:
    static void drain(const std::weak_ptr<State>& weak, App& app) {
        auto s = weak.lock();
        if (!s) return;
        std::deque<T> items;
        {
            std::lock_guard lock(s->mutex);
            items.swap(s->queue);
            s->wake_posted = false;
        }
        App::UpdateScope scope(app);
        for (T& item : items) {
            if (s->handler) s->handler(std::move(item), app);
        }
    }
};

}  // namespace gui
