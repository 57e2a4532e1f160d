#include "bridge/client_name.hpp"

#include <gtest/gtest.h>

namespace bridge {
namespace {

TEST(CleanClientName, DropsControlsCutsAndTrims) {
    struct Case {
        std::string name;
        std::string cleaned;
    };
    const Case cases[] = {
        {"Claude Desktop", "Claude Desktop"},
        {"\x01\x1f\x7f\xc2\x85\xc2\x9f", "AI"},  // control characters only, C1 included
        {" \t\xe3\x80\x80 ", "AI"},  // white space only, the ideographic space included
        {"", "AI"},
        {"\xc2\xa0"
         "Co\ndex"
         "\xe2\x80\x82",
         "Codex"},
        {std::string(100, 'a'), std::string(64, 'a')},
        {std::string(70, '\x01') + std::string(70, 'b'), std::string(64, 'b')},  // counted after dropping
        {std::string(63, 'x') + "é!", std::string(63, 'x') + "é"},  // characters, not bytes
        {std::string(62, 'x') + "  y", std::string(62, 'x')},  // cut first, then trimmed
    };
    for (const auto& c : cases) EXPECT_EQ(clean_client_name(c.name), c.cleaned) << c.name;
}

}  // namespace
}  // namespace bridge
