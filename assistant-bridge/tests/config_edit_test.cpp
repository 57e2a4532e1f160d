/*
 * Checks the two functions that put one server entry into a settings file or take it out again,
 * one for TOML and one for JSON. Both take the present text (none for a missing file), the entry's
 * name and a pointer to the entry, where null means removal. They give back an error, or an
 * optional text: the new file, or nothing when no change is needed. The expected texts repeat the
 * name and command in kEntry, so they must change together with it.
 */
#include "bridge/config_edit.hpp"

#include <optional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "expected_matchers.hpp"

namespace bridge {
namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Optional;
using ::testing::StartsWith;

const ServerEntry kEntry{"brisa-kinema", "/opt/kinema/bin/brisa-kinema"};

// kEntry gives only a name and a command, yet args and a time-out are expected in the written
// table too.
constexpr const char* kTable =
    "[mcp_servers.brisa-kinema]\n"
    "command = \"/opt/kinema/bin/brisa-kinema\"\n"
    "args = [\"--mcp\"]\n"
    "tool_timeout_sec = 900\n";

// The same settings on one line, for a file whose mcp_servers is itself an inline table: TOML does
// not let a later [mcp_servers.x] header extend an inline table.
constexpr const char* kInline =
    "brisa-kinema = { command = \"/opt/kinema/bin/brisa-kinema\", args = [\"--mcp\"], tool_timeout_sec = 900 }";

// A user's file: comments, spacing, other tables and a multi-line array.
constexpr const char* kUserToml =
    "# Codex settings\n"
    "model = \"o3\"  # the default\n"
    "\n"
    "[profiles.fast]\n"
    "model   =   'gpt'\n"
    "\n"
    "[mcp_servers.other]\n"
    "command = \"other\"\n"
    "args = [\n"
    "  \"a\", # first\n"
    "]\n"
    "\n"
    "# trailing note\n";

// An empty `present` is a missing file, which is not the same input as an empty text. `name`
// becomes the end of the test's name, so it must be unique and made of letters and digits.
struct TomlCase {
    const char* name;
    std::optional<std::string> present;
    std::string expected;
};
void PrintTo(const TomlCase& c, std::ostream* out) { *out << c.name; }

class CodexAdd : public ::testing::TestWithParam<TomlCase> {};

// Optional() also fails on an empty optional, so a case that needs no change cannot go in this
// suite.
TEST_P(CodexAdd, WritesOnlyTheEntryAndKeepsTheRest) {
    const TomlCase& c = GetParam();
    const ConfigEdit edited = edit_codex_config(c.present, kEntry.name, &kEntry);
    ASSERT_THAT(edited, Succeeded());
    EXPECT_THAT(*edited, Optional(c.expected));
}

// In the user's file the search finds the blank line before the trailing note, so the new table
// lands after the last server and that note stays last. Replacing drops the whole old entry with
// its env and its env2 sub-table, but the comment above [other] belongs to the next table and
// stays. Dotted keys cannot be replaced in place by a table: they are removed and the table goes
// after the remaining text. "\r\n" becomes "\n" except inside a multi-line string, where it is
// part of the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodexAdd,
    ::testing::Values(
        TomlCase{"MissingFile", std::nullopt, kTable}, TomlCase{"EmptyFile", "", kTable},
        TomlCase{
            "UserFileAfterItsServers", kUserToml,
            std::string(kUserToml).insert(std::string(kUserToml).find("\n# trailing"), std::string("\n") + kTable)},
        TomlCase{"EarlierEntryReplacedWholeInPlace",
                 "[mcp_servers.brisa-kinema]\ncommand = \"/old\"\nargs = [\"--mcp\", \"-v\"]\nenv = { A = \"1\" }\n\n"
                 "[mcp_servers.brisa-kinema.env2]\nB = \"2\"\n\n# about other\n[other]\nx = 1\n",
                 std::string(kTable) + "\n# about other\n[other]\nx = 1\n"},
        TomlCase{
            "DottedEntryUnderServers",
            "[mcp_servers]\nother = { command = \"o\" }\nbrisa-kinema.command = \"/old\"\nbrisa-kinema.args = []\n",
            std::string("[mcp_servers]\nother = { command = \"o\" }\n\n") + kTable},
        TomlCase{"DottedEntryAtTheTop", "mcp_servers.brisa-kinema.command = \"/old\"\nname = \"x\"",
                 std::string("name = \"x\"\n\n") + kTable},
        TomlCase{"QuotedHeaderOfTheEntry", "[ mcp_servers . \"brisa-kinema\" ]\ncommand = \"/old\"\n", kTable},
        TomlCase{"InlineServersGetAnInlineEntry", "mcp_servers = {}\nmodel = \"x\"\n",
                 std::string("mcp_servers = { ") + kInline + " }\nmodel = \"x\"\n"},
        TomlCase{
            "InlineEntryReplacedInPlace",
            "mcp_servers = { brisa-kinema = { command = \"/old\", env = { A = \"1\" } }, other = { command = \"o\" } "
            "}\n",
            std::string("mcp_servers = { ") + kInline + ", other = { command = \"o\" } }\n"},
        TomlCase{"ByteOrderMarkKept",
                 "\xEF\xBB\xBF"
                 "a = 1\n",
                 std::string("\xEF\xBB\xBF"
                             "a = 1\n\n") +
                     kTable},
        TomlCase{"CarriageReturnsDroppedOutsideMultiLineStrings", "a = 1\r\n# note\r\ns = \"\"\"x\r\ny\"\"\"\r\n",
                 std::string("a = 1\n# note\ns = \"\"\"x\r\ny\"\"\"\n\n") + kTable}),
    [](const auto& test) { return test.param.name; });

// Adding puts a blank line before the table, so removing must take that line away as well, or the
// texts would differ by one "\n". `**added` goes through the result and then through the optional
// text.
TEST(CodexEdit, RemovingRestoresTheUsersFile) {
    const ConfigEdit added = edit_codex_config(kUserToml, kEntry.name, &kEntry);
    ASSERT_THAT(added, Succeeded());
    const ConfigEdit removed = edit_codex_config(**added, kEntry.name, nullptr);
    ASSERT_THAT(removed, Succeeded());
    EXPECT_THAT(*removed, Optional(std::string(kUserToml)));
}

// The outer Optional matches the result, the inner one the new text. The emptied mcp_servers key
// stays in the file.
TEST(CodexEdit, RemovingFromAnInlineTableLeavesItEmpty) {
    const std::string present = std::string("mcp_servers = { ") + kInline + " }\n";
    EXPECT_THAT(edit_codex_config(present, kEntry.name, nullptr),
                Optional(Optional(std::string("mcp_servers = {}\n"))));
}

// Success with an empty optional is the sign for "no change"; getting the same text back would
// fail here.
TEST(CodexEdit, RemovingWhatIsNotThereChangesNothing) {
    for (const char* present : {"", "model = 1\n", "[mcp_servers.other]\ncommand = \"o\"\n"}) {
        EXPECT_THAT(edit_codex_config(present, kEntry.name, nullptr), Optional(std::optional<std::string>()))
            << present;
    }
}

// The quote and the backslash are escaped, and the byte 0xFF, which cannot occur in UTF-8, becomes
// U+FFFD (EF BF BD), since a TOML file must be valid UTF-8.
TEST(CodexEdit, CommandIsWrittenAsAnEscapedString) {
    const ServerEntry odd{"brisa-kinema", "/tmp/a \"b\"\\c\xff"};
    const ConfigEdit edited = edit_codex_config(std::nullopt, odd.name, &odd);
    ASSERT_THAT(edited, Succeeded());
    EXPECT_THAT(**edited, HasSubstr("command = \"/tmp/a \\\"b\\\"\\\\c\xEF\xBF\xBD\"\n"));
}

TEST(CodexEdit, RefusesWhatItCannotEdit) {
    struct Case {
        const char* present;
        bool add;
        ::testing::Matcher<const std::string&> error;
    };
    // Removing from a file where mcp_servers is a number is an error, not "no change". An array of
    // tables is no table either, although its header looks much like one.
    const Case cases[] = {
        {"model = ", true, AllOf(StartsWith("not valid TOML settings ("), HasSubstr("line 1"))},
        {"mcp_servers = 3\n", true, "\"mcp_servers\" is not a table"},
        {"mcp_servers = 3\n", false, "\"mcp_servers\" is not a table"},
        {"[[mcp_servers]]\nx = 1\n", true, "\"mcp_servers\" is not a table"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(edit_codex_config(c.present, kEntry.name, c.add ? &kEntry : nullptr), FailsWith(c.error))
            << c.present;
    }
}

// Each segment of a dotted key opens one more table, so a short line can nest deeply without a
// single brace. The limit is 128 levels.
TEST(CodexEdit, RefusesKeysNestedTooDeepBeforeParsing) {
    // Gives "a.a.a" for 3: the text starts with one segment, so the loop adds one fewer than
    // asked.
    const auto chain = [](int segments) {
        std::string text = "a";
        for (int i = 1; i < segments; ++i) text += ".a";
        return text;
    };
    std::string nested;  // inline tables each under a key of 100 segments
    for (int i = 0; i < 3; ++i) nested += chain(100) + " = { ";
    nested += "z = 1" + std::string(3, '}');
    const std::string deep = "(keys nested deeper than 128 levels)";
    // 129 segments are one too many. A header of 64 with a key of 65 also makes 129, though
    // neither is too deep alone, so the levels of a header count for the keys below it.
    for (const std::string& present : {"[" + chain(200000) + "]\n", chain(129) + " = 1\n",
                                       "[" + chain(64) + "]\n" + chain(65) + " = 1\n", "x = " + nested + "\n"}) {
        // Only the start is printed: the longest text has about 400,000 characters.
        EXPECT_THAT(edit_codex_config(present, kEntry.name, &kEntry), FailsWith(HasSubstr(deep)))
            << present.substr(0, 40);
    }
    // Dots in strings, comments and numbers are no key chains.
    const std::string dots(300, '.');
    // 301 numbers with a dot each in one array, well over 128 if dots were simply counted.
    const std::string floats = [] {
        std::string list = "levels = [";
        for (int i = 0; i < 300; ++i) list += "1.5, ";
        return list + "2.5]\n";
    }();
    // 128 segments are exactly the limit and pass. Only success is checked here, not the text that
    // comes back.
    for (const std::string& present : {chain(128) + " = 1\n", "model = \"" + dots + "\"\n", "model = '" + dots + "'\n",
                                       "notes = \"\"\"\n" + dots + "\n\"\"\"\n", "# " + dots + "\n", floats,
                                       std::string("when = 1979-05-27T07:32:00.999\n")}) {
        EXPECT_TRUE(edit_codex_config(present, kEntry.name, &kEntry)) << present.substr(0, 40);
    }
}

// The two outer levels are indented by two spaces while the entry itself stays compact on one
// line. Unlike the TOML table it has no time-out.
constexpr const char* kClaudeNew =
    "{\n"
    "  \"mcpServers\": {\n"
    "    \"brisa-kinema\": {\"command\":\"/opt/kinema/bin/brisa-kinema\",\"args\":[\"--mcp\"]}\n"
    "  }\n"
    "}\n";

// Unlike a TomlCase this can also remove: `add` set to false passes a null entry.
struct JsonCase {
    const char* name;
    std::optional<std::string> present;
    bool add;
    std::optional<std::string> expected;  // none: no change
};
void PrintTo(const JsonCase& c, std::ostream* out) { *out << c.name; }

class ClaudeEdit : public ::testing::TestWithParam<JsonCase> {};

// Comparing the optionals themselves covers both outcomes, a new text and no change.
TEST_P(ClaudeEdit, KeepsTheOtherMembersAsWritten) {
    const JsonCase& c = GetParam();
    const ConfigEdit edited = edit_claude_config(c.present, kEntry.name, c.add ? &kEntry : nullptr);
    ASSERT_THAT(edited, Succeeded());
    EXPECT_EQ(*edited, c.expected);
}

// The file's own members and the servers are laid out anew at two spaces, but the text of each
// value stays as it was, such as the double space before `true` and the escaped quotes in "x". Of
// a repeated mcpServers the earlier one is lost with its server "a", and the later one keeps its
// place after "x". White space alone counts as an empty object.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClaudeEdit,
    ::testing::Values(
        JsonCase{"MissingFile", std::nullopt, true, kClaudeNew}, JsonCase{"EmptyObject", "{}", true, kClaudeNew},
        JsonCase{"WhiteSpaceOnly", " \n\t", true, kClaudeNew},
        JsonCase{"OthersKeptEntryReplacedInPlace",
                 "{\n    \"theme\": {\n        \"dark\":  true\n    },\n"
                 "  \"mcpServers\": { \"other\": {\"command\": \"x\",\n      \"args\": []}, "
                 "\"brisa-kinema\": {\"command\": \"/old\", \"env\": {}}, \"last\": 1 },\n"
                 "  \"tail\": [1, 2]\n}",
                 true,
                 "{\n  \"theme\": {\n        \"dark\":  true\n    },\n"
                 "  \"mcpServers\": {\n    \"other\": {\"command\": \"x\",\n      \"args\": []},\n"
                 "    \"brisa-kinema\": {\"command\":\"/opt/kinema/bin/brisa-kinema\",\"args\":[\"--mcp\"]},\n"
                 "    \"last\": 1\n  },\n"
                 "  \"tail\": [1, 2]\n}\n"},
        JsonCase{"RepeatedKeyKeepsTheLaterInItsPlace",
                 R"({"mcpServers": {"a": 1}, "x": "\"q\"", "mcpServers": {"b": 2}})", true,
                 "{\n  \"x\": \"\\\"q\\\"\",\n  \"mcpServers\": {\n    \"b\": 2,\n"
                 "    \"brisa-kinema\": {\"command\":\"/opt/kinema/bin/brisa-kinema\",\"args\":[\"--mcp\"]}\n  }\n}\n"},
        JsonCase{"RemovingTheLastServer", R"({"mcpServers": {"brisa-kinema": {"command": "/x"}}})", false,
                 "{\n  \"mcpServers\": {}\n}\n"},
        JsonCase{"RemovingAnAbsentServer", R"({"mcpServers": {"a": {}}})", false, std::nullopt},
        JsonCase{"RemovingWithoutServers", "{}", false, std::nullopt}),
    [](const auto& test) { return test.param.name; });

TEST(ClaudeEditErrors, RefusesWhatItCannotEdit) {
    struct Case {
        const char* present;
        ::testing::Matcher<const std::string&> error;
    };
    // A null mcpServers is refused rather than taken as absent. The last two texts are a trailing
    // comma and a second value after the first, both errors in strict JSON.
    const Case cases[] = {
        {R"({"mcpServers": null})", "\"mcpServers\" is not an object"},
        {R"({"mcpServers": []})", "\"mcpServers\" is not an object"},
        {"[1]", "not valid JSON settings (invalid type: sequence, expected a JSON object)"},
        {"{\"a\": 1,}", AllOf(StartsWith("not valid JSON settings ("), HasSubstr("at line 1 column"))},
        {"{} {}", StartsWith("not valid JSON settings (")},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(edit_claude_config(c.present, kEntry.name, &kEntry), FailsWith(c.error)) << c.present;
    }
}

}  // namespace
}  // namespace bridge
