#pragma once
// The state a library callback fills. The library calls every callback exactly once
// (with a cancelled status when its object goes away first), perhaps after the waiter
// gave up, so the state is shared between the waiter and the callback.

#include <memory>

namespace gpu {

// The userdata to hand the library for `state`; `callback_state` in the callback takes it back.
template <class State>
void* share_with_callback(const std::shared_ptr<State>& state) {
    return new std::shared_ptr<State>(state);
}

// The state behind a userdata pointer; the pointer itself is released.
template <class State>
std::shared_ptr<State> callback_state(void* userdata) {
    auto* holder = static_cast<std::shared_ptr<State>*>(userdata);
    std::shared_ptr<State> state = std::move(*holder);
    delete holder;
    return state;
}

}  // namespace gpu
