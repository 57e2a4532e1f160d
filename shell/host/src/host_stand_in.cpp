// The installed host, read from its slot; null when none is installed. Stands in until the
// host slot's own reader (with its default host) joins the library.
#include "shell/host.hpp"

namespace shell {

std::shared_ptr<Host> host(gui::App& app) {
    const HostGlobal* slot = app.try_global<HostGlobal>();
    return slot != nullptr ? slot->host : nullptr;
}

}  // namespace shell
