#pragma once
// The command that a configuration text names for a server, for the registration status.

#include <optional>
#include <string>
#include <string_view>

#include "platform/expected.hpp"

namespace bridge {

// The `command` text of the server's entry; none when there is no entry or its command is
// no text; or the reason the text cannot be read, in the words of the edits.
using CommandLookup = tl::expected<std::optional<std::string>, std::string>;

CommandLookup codex_command(std::string_view text, std::string_view server_name);
CommandLookup claude_command(std::string_view text, std::string_view server_name);

}  // namespace bridge
