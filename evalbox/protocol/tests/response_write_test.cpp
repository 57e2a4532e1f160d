// The exact text of the helper's answers.

#include <gtest/gtest.h>

#include <string>

#include "evalbox/response.hpp"
#include "response_fixture.hpp"

using namespace evalbox;
using namespace evalbox::testing;

namespace {

TEST(Response, ExactJson) {
    EXPECT_EQ(json_of(HelloAnswer{}), R"({"type":"hello","version":1})");
    EXPECT_EQ(json_of(Results{}), R"({"type":"results","results":[]})");

    Results two;
    // Gives three entries in the text: numbers, null for no value, and an empty list.
    two.results.push_back(result(0, {{1, 2}, {}}, true));
    two.results.push_back(result(18446744073709551615u, {{0.5}}));
    // Quote, backslash, tab and \x01 come out escaped, while DEL, the accented letter and the
    // slash are written as they are. Only this result has an `error` member.
    two.results[1].error = "a\tb\"c\\d\x01\x7f\u00e9/";
    EXPECT_EQ(json_of(two), R"({"type":"results","results":[{"id":0,"values":[[1.0,2.0],null,[]]},)"
                            R"({"id":18446744073709551615,"values":[[0.5]],"error":"a\tb\"c\\d\u0001)"
                            "\x7f\u00e9/\"}]}");
}

}  // namespace
