#include "bridge/tool_result.hpp"

#include <array>

namespace bridge {
namespace {

struct CodeNames {
    std::string_view json;
    std::string_view log;
};

constexpr std::array<CodeNames, kToolErrorCodes> kNames{{
    {"denied", "Denied"},
    {"expired", "Expired"},
    {"busy", "Busy"},
    {"off", "Off"},
    {"no_document", "NoDocument"},
    {"invalid_arguments", "InvalidArguments"},
    {"unknown_tool", "UnknownTool"},
    {"not_found", "NotFound"},
    {"rate_limited", "RateLimited"},
    {"too_large", "TooLarge"},
    {"cancelled", "Cancelled"},
    {"failed", "Failed"},
}};

}  // namespace

std::string_view code_json_name(ToolErrorCode code) { return kNames[static_cast<std::size_t>(code)].json; }
std::string_view code_log_name(ToolErrorCode code) { return kNames[static_cast<std::size_t>(code)].log; }

}  // namespace bridge
