/*
 * Runs choose_mode over a table of argument lists and compares whole mode values, so a self-test
 * row also checks which report path was picked up.
 */
#include "startup/mode.hpp"

#include <gtest/gtest.h>

namespace startup {
namespace {

TEST(Mode, IsChosenFromTheArgumentsInOrder) {
    struct Row {
        std::vector<std::string> arguments;
        Mode mode;
    };
    // "--mcp" counts only directly after the program's path, while "--selftest" is found further
    // along too. The first "--selftest" wins and takes the next argument as it stands: "a
    // --selftest r1 --selftest r2" gives "r1", and "--selftest --mcp" gives a report named
    // "--mcp". Both switches are case-sensitive.
    const Row rows[] = {
        {{"brisa-kinema"}, AppMode{}},
        {{"brisa-kinema", "a.bkinema"}, AppMode{}},
        {{"brisa-kinema", "--mcp"}, McpMode{}},
        {{"brisa-kinema", "--mcp", "--selftest"}, McpMode{}},
        {{"brisa-kinema", "a.bkinema", "--mcp"}, AppMode{}},  // only the first argument switches
        {{"brisa-kinema", "--MCP"}, AppMode{}},
        {{"brisa-kinema", "--mcp "}, AppMode{}},
        {{"--mcp"}, AppMode{}},  // the program's own path is no argument
        {{"brisa-kinema", "--selftest"}, SelfTestMode{}},
        {{"brisa-kinema", "--selftest", "report.txt"}, SelfTestMode{"report.txt"}},
        {{"brisa-kinema", "--selftest", "--mcp"}, SelfTestMode{"--mcp"}},
        {{"brisa-kinema", "--selftest", "", "report.txt"}, SelfTestMode{}},
        {{"brisa-kinema", "a", "--selftest", "r1", "--selftest", "r2"}, SelfTestMode{"r1"}},
        {{"brisa-kinema", "--SelfTest", "r"}, AppMode{}},
        {{"--selftest", "r"}, AppMode{}},
    };
    for (const Row& row : rows) {
        std::string shown;
        // The quotes make a trailing space visible in a failure, as in '--mcp '.
        for (const std::string& a : row.arguments) shown += "'" + a + "' ";
        EXPECT_EQ(choose_mode(row.arguments), row.mode) << shown;
    }
}

}  // namespace
}  // namespace startup
