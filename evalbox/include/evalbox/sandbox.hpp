#pragma once
// The helper's confinement: once applied, the process keeps its open standard streams,
// memory, threads, clocks and signals to itself, and every file, socket or new process
// is refused with an error.

#include <cstdint>
#include <string>

#include "platform/expected.hpp"

namespace evalbox {

inline constexpr int kSandboxFailedStatus = 4;

// Closes every descriptor above the standard streams, then no new privileges and a
// system-call filter for the rest of the process's life. The error is the platform's text.
tl::expected<void, std::string> apply_sandbox();

// The self-test's probes: reading a whole file, a TCP connection to 127.0.0.1.
bool can_read_file(const std::string& path);
bool can_connect_local(std::uint16_t port);

inline constexpr std::uint16_t kSelfTestPort = 9;

// 0 when the file read and the connection to port 9 were both refused, else 1.
int sandbox_self_test(const std::string& path);

}  // namespace evalbox
