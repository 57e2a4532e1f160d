// Typed expression text: what it sets, and what it leaves when the project changed under
// the input.

#include "editor/commands/expression_text.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/commands/testing/editor_fixture.hpp"
#include "model/limits.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// Drives commit_expression_text as a text input would: each call passes the typed text and a
// `basis`, the source the input last stood for. A commit takes effect only while the basis equals
// the project's current source, and it then moves the basis to the new text, so passing the same
// string on keeps a run of commits valid. Refused and stale commits leave the expression, the
// basis and the undo steps alone.
constexpr const char* kOpacity = "/transform/opacity";

struct ExpressionTextTest : EditorFixture {
    ExpressionTextTest() {
        model::Layer l = solid_layer(1);
        // Starts switched off, so that a change of text which wrongly switched it on would show.
        l.transform.opacity.expr = animation::Expression{"0.5", false};
        open(project_with({l, testing::locked(solid_layer(2))}));
    }
    const std::optional<animation::Expression>& opacity(std::uint64_t id = 1) {
        return layer(id).transform.opacity.expr;
    }
    LayerControl control(std::uint64_t id = 1) { return {session().session_number, session().comp_in_view, id}; }
    void commit(std::string_view text, std::string& basis, std::uint64_t id = 1) {
        commit_expression_text(editor, host, control(id), kOpacity, text, basis);
    }
};

TEST_F(ExpressionTextTest, TypedTextKeepsTheFlagAndBlankTextRemovesTheExpression) {
    std::string basis = "0.5";
    commit("0.5 * 2", basis);
    EXPECT_EQ(*opacity(), (animation::Expression{"0.5 * 2", false}));
    EXPECT_EQ(basis, "0.5 * 2");
    // Whitespace alone counts as blank. The basis becomes empty, which stands for having no
    // expression, so the next commit is accepted.
    commit(" \n", basis);
    EXPECT_EQ(opacity(), std::nullopt);
    EXPECT_EQ(basis, "");
    commit(" time ", basis);
    EXPECT_EQ(*opacity(), (animation::Expression{" time ", true})) << "a new expression starts on, text unchanged";
    EXPECT_EQ(steps(), 1u) << "quick changes make one step";
    EXPECT_EQ(last_label(), "Expression");
    EXPECT_EQ(property_expression(layer(1), kOpacity, animation::Kind::Number), opacity());
}

TEST_F(ExpressionTextTest, AStaleBasisSetsNothing) {
    std::string basis = "time";  // the input stood for a source the project no longer has
    // A stale basis is passed over silently, unlike the refusals below, which each show a toast.
    commit("time * 2", basis);
    EXPECT_EQ(opacity()->source, "0.5");
    EXPECT_EQ(basis, "time");
    EXPECT_EQ(steps(), 0u);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ExpressionTextTest, RefusalsLeaveTheExpressionAndTheBasis) {
    struct Case {
        const char* name;
        std::uint64_t layer;
        std::string text;
        const char* toast;
    };
    const std::vector<Case> cases{
        {"locked", 2, "time", "This layer is locked. Unlock it to change it."},
        {"gone", 9, "time", "Select a layer first."},
        {"too long", 1, std::string(model::kMaxExpressionBytes + 1, 'x'), "That value cannot be used."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Layer 1 holds "0.5", the locked layer has no expression and layer 9 does not exist, so
        // each basis is current and only the refusal under test can stop the commit.
        std::string basis = c.layer == 1 ? "0.5" : "";
        const std::string before = basis;
        commit(c.text, basis, c.layer);
        EXPECT_EQ(basis, before);
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), c.toast);
    }
    EXPECT_EQ(opacity()->source, "0.5");
    EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace editor::commands
