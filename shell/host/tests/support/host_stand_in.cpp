// The installed host for the tests, until the library defines the slot's reader itself.
#include "shell/host.hpp"

namespace shell {

std::shared_ptr<Host> host(gui::App& app) {
    const HostGlobal* slot = app.try_global<HostGlobal>();
    return slot != nullptr ? slot->host : nullptr;
}

}  // namespace shell
