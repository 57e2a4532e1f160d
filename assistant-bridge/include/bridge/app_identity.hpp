#pragma once
// The program's names and version, as the editor's welcome and the MCP mode's server
// information give them.

#include <string>

namespace bridge {

struct AppIdentity {
    std::string server_name;  // "brisa-kinema"
    std::string display_name;
    std::string identifier;
    std::string version;
};

}  // namespace bridge
