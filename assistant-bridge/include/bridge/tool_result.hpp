#pragma once
// What a tool call answers: an output for the assistant, or an error with its code. Every
// answer to a call is one of the two.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace bridge {

// In this order; on the wire only the JSON name travels.
enum class ToolErrorCode : std::uint8_t {
    Denied,
    Expired,
    Busy,
    Off,
    NoDocument,
    InvalidArguments,
    UnknownTool,
    NotFound,
    RateLimited,
    TooLarge,
    Cancelled,
    Failed,
};

inline constexpr std::size_t kToolErrorCodes = 12;

// "denied", "no_document", …
std::string_view code_json_name(ToolErrorCode code);
// "Denied", "NoDocument", …: the name log lines use.
std::string_view code_log_name(ToolErrorCode code);

struct ToolError {
    ToolErrorCode code = ToolErrorCode::Failed;
    std::string message;  // one or two sentences for the assistant
    bool operator==(const ToolError&) const = default;
};

// A call whose arguments the bridge will not carry.
inline constexpr std::string_view kArgumentsTooLarge = "The arguments are too large.";
// A call the bridge itself failed to carry through.
inline constexpr std::string_view kFailedInsideBridge = "The request failed inside the bridge.";

struct Image {
    std::string mime;
    std::string data;  // base64
    bool operator==(const Image&) const = default;
};

struct ToolOutput {
    std::string text;
    std::optional<platform::json::Value> data;
    std::optional<Image> image;
    bool operator==(const ToolOutput&) const = default;
};

using ToolResult = tl::expected<ToolOutput, ToolError>;

inline ToolResult tool_failure(ToolErrorCode code, std::string message) {
    return tl::unexpected(ToolError{code, std::move(message)});
}

}  // namespace bridge
