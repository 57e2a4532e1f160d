// The host look-up, for as long as the host library does not define it: the installed
// host only (every test here installs one). The library's definition wins when linked.

#include "shell/host.hpp"

namespace shell {

[[gnu::weak]] std::shared_ptr<Host> host(gui::App& app) {
    const HostGlobal* slot = app.try_global<HostGlobal>();
    return slot != nullptr ? slot->host : nullptr;
}

}  // namespace shell
