// Reading the bodies of the helper's answers.

#include <gtest/gtest.h>

#include <string>

#include "evalbox/response.hpp"
#include "response_fixture.hpp"

using namespace evalbox;
using namespace evalbox::testing;

namespace {

// Gives the answer's description or the error as one string, so a single table can hold both
// outcomes.
std::string parsed(const std::string& body) {
    auto r = parse_response(body);
    return r ? describe(*r) : r.error();
}

// Member order, white space around the message and unknown members make no difference. Repeated
// members, numbers out of range and text after the message are errors. The columns count from 1:
// the hello text has 28 characters, so a brace right behind it stands at 29, and an x after a
// space at 30.
TEST(AnswerRead, Bodies) {
    struct Row {
        std::string body;
        // Exact, error wording included. In a description each number ends with a semicolon and an
        // entry without a value is a dash: [[1,2.5],null] gives 1.0;2.5;- and
        // [[1,null],[null],[2]] gives --2.0; because a null drops the numbers beside it. A wrong
        // type behind a null is still an error.
        std::string outcome;
    } rows[] = {
        {R"({"type":"hello","version":1})", "hello 1"},
        {R"({"version":1,"type":"hello"})", "hello 1"},
        {"\n "
         R"({"type":"hello","version":1})"
         "\n",
         "hello 1"},
        {R"({"type":"hello","version":4294967296})", "invalid value: integer `4294967296`, expected u32"},
        {R"({"type":"hello"})", "missing field `version`"},
        {R"({"type":"hello","version":1,"version":1})", "duplicate field `version`"},
        {R"({"type":"hello","type":"hello","version":1})", "duplicate field `type`"},
        {R"({"version":1})", "missing field `type`"},
        // A kind is named by its string only.
        {R"({"type":0,"version":1})", "invalid type: integer `0`, expected variant identifier"},
        {R"({"type":"bye"})", "unknown variant `bye`, expected one of `hello`, `results`, `failed`"},
        {R"({"type":"results","results":[{"id":3,"values":[[1,2.5],null],"x":0}]})", "results 3:1.0;2.5;-"},
        {R"({"type":"results","results":[{"id":3,"values":[],"error":null}]})", "results 3:"},
        {R"({"type":"results","results":[{"id":3,"values":[],"error":"bad"}]})", "results 3: error bad"},
        {R"({"type":"results","results":[{"values":[]}]})", "missing field `id`"},
        {R"({"type":"results","results":[{"id":-1,"values":[]}]})", "invalid value: integer `-1`, expected u64"},
        {R"({"type":"results","results":[{"id":1.0,"values":[]}]})",
         "invalid type: floating point `1.0`, expected u64"},
        // A null among a value's numbers is no value at that time.
        {R"({"type":"results","results":[{"id":1,"values":[[1,null],[null],[2]]}]})", "results 1:--2.0;"},
        {R"({"type":"results","results":[{"id":1,"values":[[null,"1"]]}]})",
         "invalid type: string \"1\", expected f64"},
        {R"({"type":"results","results":[{"id":1,"values":[["1"]]}]})", "invalid type: string \"1\", expected f64"},
        {R"({"type":"results","results":5})", "invalid type: integer `5`, expected a sequence"},
        {R"({"type":"failed","message":"no"})", "failed no"},
        {R"({"type":"hello","version":1} x)", "trailing characters at line 1 column 30"},
        {R"({"type":"hello","version":1}{})", "trailing characters at line 1 column 29"},
        {"", "EOF while parsing a value at line 1 column 0"},
    };
    // Expects rather than asserts, so one wrong row does not hide the rest.
    for (const auto& row : rows) EXPECT_EQ(parsed(row.body), row.outcome) << row.body;
}

}  // namespace
