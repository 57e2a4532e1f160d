#pragma once
// The Model Context Protocol over two file descriptors: JSON-RPC 2.0, one message per line
// in UTF-8, answered by an `McpServer`.
//
// The session starts with the client's initialize request and its initialized
// notification; ping is answered at any time. While serving, the reading thread answers
// every request but tools/call itself, which the server settles on its own threads; each
// answer is one line written whole. Notifications and the client's responses are ignored.
// Nothing but answers is ever written to `output`.

#include <cstddef>

namespace bridge {

class McpServer;

// A longer line is refused without being held (tests set a smaller limit).
inline constexpr std::size_t kMaxMcpLine = std::size_t{4} << 20;

// Serves until `input` ends, then stops `server`: every call in flight is aborted and
// waited for. 0 when the session had been initialised; 1 when the input ended first or
// the first messages broke the protocol (reading stops there).
int serve_mcp(int input, int output, McpServer& server, std::size_t max_line = kMaxMcpLine);

}  // namespace bridge
