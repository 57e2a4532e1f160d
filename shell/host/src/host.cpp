/*
 * Keeps one host in an app global and falls back to a `DefaultHost`, so callers of `host` never
 * get null.
 */
#include "shell/host.hpp"

#include <utility>

#include "shell/default_host.hpp"

namespace shell {

std::shared_ptr<Host> host(gui::App& app) {
    const HostGlobal* slot = app.try_global<HostGlobal>();
    if (slot != nullptr && slot->host) return slot->host;
    // Not put in the slot, so a later `install_host` still succeeds.
    return std::make_shared<DefaultHost>();
}

void install_host(gui::App& app, std::shared_ptr<Host> installed) {
    const HostGlobal* slot = app.try_global<HostGlobal>();
    if (!installed || (slot != nullptr && slot->host)) return;  // the first host stays for the run
    app.update_global<HostGlobal>([&](HostGlobal& held, gui::App&) { held.host = std::move(installed); });
}

}  // namespace shell
