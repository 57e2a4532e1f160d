// The assistant tool table: its rows in listing order, their kinds and their schemas, and
// names looked up only whole and exact.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "ai/assistant_tools.hpp"
#include "ai/editor_tool_host.hpp"

namespace ai {
namespace {

using bridge::ToolKind;
using bridge::ToolSpec;
using ::testing::ElementsAre;

// Spells the table out a second time on purpose: a renamed, moved or added tool fails here until
// the list is changed as well.
TEST(ToolTable, ListsTheEightToolsInOrderWithTheirKinds) {
    struct Row {
        std::string_view name, title;
        ToolKind kind;
    };
    const Row want[] = {
        {"app_status", "App status", ToolKind::Read},
        {"list_comps", "List compositions", ToolKind::Read},
        {"list_layers", "List layers", ToolKind::Read},
        {"add_layer", "Add a layer", ToolKind::Edit},
        {"add_text", "Add text", ToolKind::Edit},
        {"set_keyframe", "Set a keyframe", ToolKind::Edit},
        {"apply_preset", "Apply an animation", ToolKind::Edit},
        {"render", "Render the composition", ToolKind::Render},
    };
    const std::span<const ToolSpec> table = ASSISTANT_TOOLS;
    // Must stop the test on a mismatch, because the loop indexes `want` by the table's size.
    ASSERT_EQ(table.size(), std::size(want));
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(table[i].name, want[i].name);
        EXPECT_EQ(table[i].title, want[i].title);
        EXPECT_EQ(table[i].kind, want[i].kind);
        // Checks just that the text ends as a sentence; `back()` needs a description that is not
        // empty.
        EXPECT_EQ(table[i].description.back(), '.');
    }
    // Pins the number behind the enumerator, so inserting or reordering kinds ahead of it is
    // noticed.
    EXPECT_EQ(static_cast<int>(ToolKind::Render), 3);
}

TEST(ToolTable, OnlyTheFirstThreeReadAndEveryCallerSharesOneArray) {
    std::vector<std::string_view> read_only;
    // Filters by kind instead of taking the first three rows, so a changing tool marked as `Read`
    // by mistake would show up in the list.
    for (const ToolSpec& tool : ASSISTANT_TOOLS)
        if (tool.kind == ToolKind::Read) read_only.push_back(tool.name);
    EXPECT_THAT(read_only, ElementsAre("app_status", "list_comps", "list_layers"));
    // Compares addresses, not contents: a host that returned a copy with equal rows would fail.
    EXPECT_EQ(EditorToolHost{}.tools().data(), ASSISTANT_TOOLS.data());
}

// Checks the names and order of the properties and which are required. The types, defaults and
// descriptions of the fields are not compared here.
TEST(ToolTable, EachRowGivesTheSchemaOfItsRecord) {
    struct Case {
        std::string_view tool;
        std::vector<std::string_view> properties, required;
    };
    // The rows are matched to the table by index; `tool` only labels the trace.
    const Case cases[] = {
        {"app_status", {}, {}},
        {"list_comps", {}, {}},
        {"list_layers", {"comp"}, {}},
        {"add_layer", {"kind", "name", "color"}, {"kind"}},
        {"add_text", {"text", "size", "color", "position"}, {"text"}},
        {"set_keyframe", {"layer", "property", "time", "value", "ease"}, {"layer", "property", "time", "value"}},
        {"apply_preset", {"layer", "preset", "at", "seconds"}, {"layer", "preset"}},
        {"render", {"format", "whole"}, {}},
    };
    const std::span<const ToolSpec> table = ASSISTANT_TOOLS;
    ASSERT_EQ(table.size(), std::size(cases));
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(cases[i].tool);
        // Kept as a named local because the views gathered below borrow their text from it and are
        // compared at the end of the pass.
        const platform::json::Value schema = table[i].schema();
        EXPECT_EQ(schema["type"], platform::json::Value("object"));
        EXPECT_EQ(schema["additionalProperties"], platform::json::Value(false));
        std::vector<std::string_view> properties, required;
        // For a record without fields `schema_document` writes neither key, so both lookups have
        // to read as empty for the lists to equal `{}`.
        for (const platform::json::Member& m : platform::json::members(schema["properties"]))
            properties.push_back(m.first);
        for (const platform::json::Value& key : schema["required"]) required.push_back(key.str());
        // Vectors compare element by element, so the same names in another order fail too.
        EXPECT_EQ(properties, cases[i].properties);
        EXPECT_EQ(required, cases[i].required);
    }
}

// The refused names differ from a real one by a capital, a space before or after, or a missing
// last letter, and one is empty. A lookup that trimmed, ignored case or matched prefixes would
// accept at least one of them.
TEST(ToolTable, NamesMatchOnlyWholeAndExact) {
    const struct {
        const char* name;
        bool found;
    } cases[] = {{"app_status", true}, {"render", true}, {"Render", false},    {" render", false},
                 {"render ", false},   {"", false},      {"list_layer", false}};
    // `EXPECT_EQ` lets the loop go on after a failure, and the streamed name tells which case it
    // was.
    for (const auto& c : cases) EXPECT_EQ(bridge::find_tool(ASSISTANT_TOOLS, c.name) != nullptr, c.found) << c.name;
}

}  // namespace
}  // namespace ai
