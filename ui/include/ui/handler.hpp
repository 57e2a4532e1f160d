#pragma once
// Shared handlers: reference-counted callables that records hold for their actions, so one
// handler can serve several listeners. Value handlers take the new value first.

#include <functional>
#include <memory>
#include <utility>

#include "gui/app/app.hpp"
#include "gui/window/window.hpp"

namespace ui {

using Handler = std::shared_ptr<const std::function<void(gui::Window&, gui::App&)>>;

template <class V>
using ValueHandler = std::shared_ptr<const std::function<void(V, gui::Window&, gui::App&)>>;

template <class F>
Handler handler(F f) {
    return std::make_shared<const std::function<void(gui::Window&, gui::App&)>>(std::move(f));
}

template <class V, class F>
ValueHandler<V> value_handler(F f) {
    return std::make_shared<const std::function<void(V, gui::Window&, gui::App&)>>(std::move(f));
}

}  // namespace ui
