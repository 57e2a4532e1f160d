#pragma once
// The pieces the bridge's socket code shares.

#include <sys/un.h>

#include <filesystem>
#include <string>

#include "platform/expected.hpp"

namespace bridge {

// The address of a socket file, or "path must be shorter than SUN_LEN".
tl::expected<sockaddr_un, std::string> socket_address(const std::filesystem::path& path);

// The system's text for an errno value.
std::string system_text(int error);

}  // namespace bridge
