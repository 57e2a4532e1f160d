/*
 * Reads a whole fixture file into a string in binary mode, so that its bytes come unchanged.
 */
#include "read_support.hpp"

#include <fstream>
#include <sstream>

namespace model::test {

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(KINEMA_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace model::test
