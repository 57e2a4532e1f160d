/*
 * Looks the `Toasts` global up at each call, so one installed later is used.
 */
#include "shell/toasts.hpp"

#include <utility>

namespace shell {

void show_toast(gui::App& app, std::string text, bool sticky) {
    const Toasts* toasts = app.try_global<Toasts>();
    if (toasts != nullptr && toasts->show) toasts->show(app, std::move(text), sticky);
}

}  // namespace shell
