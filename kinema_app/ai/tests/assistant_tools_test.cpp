// The tool table: names looked up exactly, kinds as the session relies on them.

#include <gtest/gtest.h>

#include <algorithm>

#include "ai/assistant_tools.hpp"
#include "ai/tool_schema.hpp"

namespace ai {
namespace {

using bridge::find_tool;
using bridge::ToolKind;

TEST(AssistantTools, NamesMatchOnlyWholeAndExact) {
    const struct {
        const char* name;
        bool found;
    } cases[] = {{"app_status", true}, {"render", true}, {"Render", false}, {" render", false},
                 {"render ", false},   {"", false},      {"list_layer", false}};
    for (const auto& c : cases) EXPECT_EQ(find_tool(ASSISTANT_TOOLS, c.name) != nullptr, c.found) << c.name;
}

TEST(AssistantTools, KindsAndSchemasFollowTheRecords) {
    const auto count = [](ToolKind kind) {
        return std::count_if(ASSISTANT_TOOLS.begin(), ASSISTANT_TOOLS.end(),
                             [kind](const bridge::ToolSpec& t) { return t.kind == kind; });
    };
    EXPECT_EQ(count(ToolKind::Read), 3);
    EXPECT_EQ(count(ToolKind::Edit), 4);
    EXPECT_EQ(count(ToolKind::Render), 1);
    EXPECT_EQ(find_tool(ASSISTANT_TOOLS, "set_keyframe")->schema(), tool_input_schema<KeyArgs>());
    EXPECT_EQ(find_tool(ASSISTANT_TOOLS, "list_comps")->schema(), tool_input_schema<NoArgs>());
}

}  // namespace
}  // namespace ai
