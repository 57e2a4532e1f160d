#include <string_view>

#include "shell/log_sink.hpp"

namespace shell {

namespace {

// The HTTPS client is libcurl over OpenSSL: the client's own targets are its name and its
// name with "::" and more; every target starting with the protocol library's name is that
// library's.
constexpr std::string_view kHttpsClient = "curl";
constexpr std::string_view kHttpsProtocol = "openssl";

bool from_https_client(std::string_view target) {
    if (target.starts_with(kHttpsProtocol)) return true;
    if (!target.starts_with(kHttpsClient)) return false;
    const std::string_view rest = target.substr(kHttpsClient.size());
    return rest.empty() || rest.starts_with("::");
}

}  // namespace

bool log_record_enabled(Level level, std::string_view target, Level max_level) {
    if (level > max_level) return false;
    return level <= Level::Info || !from_https_client(target);
}

}  // namespace shell
