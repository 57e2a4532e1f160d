#pragma once
// A channel on the UI thread that holds one value: the first send is taken, every later one
// refused. The receiver is a task that resolves on a later turn of the loop with the value,
// or with none once every sender is gone without sending.

#include <memory>
#include <optional>
#include <utility>

#include "gui/app/app.hpp"
#include "gui/app/task.hpp"

namespace shell::ai {

template <class T>
class OneShot {
    using Received = std::optional<T>;
    using Waiting = gui::detail::TaskState<Received>;

    struct State {
        std::shared_ptr<Waiting> waiting;
        gui::Poster post;
        bool filled = false;

        void deliver(Received value) {
            filled = true;
            post([waiting = waiting, value = std::make_shared<Received>(std::move(value))](gui::App& app) {
                gui::App::UpdateScope scope(app);
                waiting->resolve(std::move(*value), app);
            });
        }
    };

    // Closes the channel when the last sender goes without sending.
    struct Closer {
        std::shared_ptr<State> state;
        ~Closer() {
            if (!state->filled) state->deliver(std::nullopt);
        }
    };

public:
    class Sender {
    public:
        // Whether the channel took the value: false once it holds one or its receiver is gone.
        bool try_send(T value) const {
            State& state = *closer_->state;
            if (state.filled || state.waiting->cancelled) return false;
            state.deliver(std::move(value));
            return true;
        }

    private:
        friend class OneShot;
        explicit Sender(std::shared_ptr<Closer> closer) : closer_(std::move(closer)) {}
        std::shared_ptr<Closer> closer_;
    };

    static std::pair<Sender, gui::Task<Received>> make(gui::App& app) {
        auto [task, waiting] = gui::make_task<Received>();
        auto state = std::make_shared<State>(State{std::move(waiting), app.poster()});
        // Made in place: a temporary closer would close the channel as it goes.
        return {Sender(std::make_shared<Closer>(std::move(state))), std::move(task)};
    }
};

}  // namespace shell::ai
