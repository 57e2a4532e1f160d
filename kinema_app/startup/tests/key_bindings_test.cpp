// The editor's key bindings: the table as written, every key of it parsed, and which
// binding a keystroke reaches from where the focus lies, beside the shell's global ones,
// the start screen's inside the editor's.
#include "startup/key_bindings.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "editor/actions.hpp"
#include "editor/controller/action_routes.hpp"
#include "editor/views/timeline_column.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/actions/shell_bindings.hpp"

namespace {

using gui::Modifiers;

// The counts fit together: 82 actions with one key and two with two keys make 86 keys for 84
// actions, and the start screen's three bring the table to 89.
TEST(KeyBindings, BindEightySixKeysToEightyFourEditorActionsInTheTwoContexts) {
    std::vector<gui::KeyBinding> bindings = startup::bind_keys();
    ASSERT_EQ(bindings.size(), 89u);
    // This cuts from the end, so it relies on the start screen's bindings being the last three
    // rows, indexes 86 to 88.
    bindings.resize(86);  // less the start screen's
    gui::ActionRegistry registry;  // as the program fills it: no name is taken twice
    // One registry takes both sets, so a name used by both the shell and the editor is caught as
    // well as one repeated within a set.
    ASSERT_TRUE(shell::register_shell_actions(registry));
    ASSERT_TRUE(editor::controller::register_editor_actions(registry));
    std::map<std::type_index, int> keys_per_action;
    for (const gui::KeyBinding& b : bindings) {
        // Stopping here on an unregistered action also protects the lookup by type further down,
        // which uses the result of `find` without a null check.
        ASSERT_NE(registry.find(b.action->type()), nullptr) << b.text << " sends " << b.action->name();
        EXPECT_TRUE(b.action->name().starts_with("kinema::")) << b.text;
        ASSERT_TRUE(b.context) << b.text;
        EXPECT_TRUE(*b.context == kinema::kEditorKeyContext || *b.context == editor::views::kAreaKeyContext) << b.text;
        // A type seen for the first time starts at 0, so the map's size is the number of distinct
        // actions.
        ++keys_per_action[b.action->type()];
    }
    EXPECT_EQ(keys_per_action.size(), 84u);
    std::set<std::string_view> bound_twice;
    for (const auto& [type, count] : keys_per_action) {
        if (count > 1) bound_twice.insert(registry.find(type)->name);
    }
    EXPECT_EQ(bound_twice, (std::set<std::string_view>{"kinema::AddMarker", "kinema::Delete"}));
}

// Checks a sample of rows by position, so a binding inserted or removed in the middle of the table
// shifts the indexes after it and these rows must follow.
TEST(KeyBindings, RowsReadAsWritten) {
    struct Row {
        // Counted from 0; the failure message adds 1 and so names index 57 as row 58.
        std::size_t index;
        const char* text;
        std::string_view action;
        std::string_view context;
        Modifiers modifiers;
        const char* key;
    };
    // The modifier written as `cmd` is expected as control. Only the last part is the key, even
    // when it is a dash itself: `cmd--` is control with `-`, while a bare `-` has no modifiers.
    const Row rows[] = {
        {0, "cmd-alt-n", "kinema::NewProject", "KinemaEditor", {.control = true, .alt = true}, "n"},
        {18, "cmd-alt-shift-l", "kinema::NewLight", "KinemaEditor", {.control = true, .alt = true, .shift = true}, "l"},
        {26, "cmd-shift-]", "kinema::BringToFront", "KinemaArea", {.control = true, .shift = true}, "]"},
        {38, "cmd--", "kinema::ZoomOut", "KinemaEditor", {.control = true}, "-"},
        {57, "shift-8", "kinema::AddMarker", "KinemaArea", {.shift = true}, "8"},
        {58, "*", "kinema::AddMarker", "KinemaArea", {}, "*"},
        {70, "cmd-shift-f9", "kinema::EaseOut", "KinemaArea", {.control = true, .shift = true}, "f9"},
        {73, "-", "kinema::TimelineZoomOut", "KinemaArea", {}, "-"},
        {74, "\\", "kinema::TimelineFit", "KinemaArea", {}, "\\"},
        {85, "escape", "kinema::Cancel", "KinemaArea", {}, "escape"},
        {86, "cmd-f", "shell::home::FocusStartSearch", "StartScreen", {.control = true}, "f"},
        {87, "cmd-k", "shell::home::FocusStartSearch", "StartScreen", {.control = true}, "k"},
        {88, "cmd-o", "shell::home::OpenStartFiles", "StartScreen", {.control = true}, "o"},
    };
    const std::vector<gui::KeyBinding> bindings = startup::bind_keys();
    // Must stop the test on a mismatch, because the rows index up to 88 without a further check.
    ASSERT_EQ(bindings.size(), 89u);
    for (const Row& r : rows) {
        const gui::KeyBinding& b = bindings[r.index];
        EXPECT_EQ(b.text, r.text) << "row " << r.index + 1;
        EXPECT_EQ(b.action->name(), r.action) << r.text;
        EXPECT_EQ(b.context, std::string(r.context)) << r.text;
        EXPECT_EQ(b.keystroke.modifiers, r.modifiers) << r.text;
        EXPECT_EQ(b.keystroke.key, r.key) << r.text;
    }
}

TEST(KeyBindings, OnlyTheTimelineAreaDeletesAndAddsMarkers) {
    std::map<std::string_view, std::vector<std::string>> in_area;
    for (const gui::KeyBinding& b : startup::bind_keys()) {
        const std::string_view action = b.action->name();
        if (action != "kinema::Delete" && action != "kinema::AddMarker") continue;
        // The editor's wider context would let these keys act while the focus is outside the
        // timeline area.
        EXPECT_EQ(b.context, std::string(editor::views::kAreaKeyContext)) << b.text;
        in_area[action].push_back(b.text);
    }
    // The keys are compared in table order. An action with no binding gives an empty list here and
    // fails the comparison.
    EXPECT_EQ(in_area["kinema::Delete"], (std::vector<std::string>{"backspace", "delete"}));
    EXPECT_EQ(in_area["kinema::AddMarker"], (std::vector<std::string>{"shift-8", "*"}));
}

// The shell's global bindings first, as the run step adds them, then the editor's.
gui::Keymap start_keymap() {
    gui::Keymap keymap;
    for (gui::KeyBinding& b : shell::shell_key_bindings()) keymap.add(std::move(b));
    for (gui::KeyBinding& b : startup::bind_keys()) keymap.add(std::move(b));
    return keymap;
}

// The same key can mean different things by focus: cmd-alt-t is `kinema::NewText` in the editor
// but `kinema::TimeRemap` once the area inside it has the focus. A key the inner context does not
// bind falls through to the outer one, as cmd-s on the start screen still reaches `kinema::Save`.
TEST(KeyBindings, TheInnermostContextOnTheFocusPathTakesTheKey) {
    // Focus paths run from the outermost context to the innermost; an empty path leaves only the
    // global bindings, so cmd-m there is `shell::Minimize`.
    const std::vector<std::string> nowhere;
    const std::vector<std::string> editor = {"KinemaEditor"};
    const std::vector<std::string> area = {"KinemaEditor", "KinemaArea"};
    const std::vector<std::string> start = {"KinemaEditor", "StartScreen"};
    struct Row {
        Modifiers modifiers;
        const char* key;
        // Refers to the paths above rather than copying them, so they have to outlive the rows.
        const std::vector<std::string>& focus;
        // No value means that nothing at all may match, not even a global binding, as for a bare
        // `j` outside the area.
        std::optional<std::string_view> action;
    };
    const Modifiers cmd{.control = true};
    const Modifiers cmd_alt{.control = true, .alt = true};
    const Row rows[] = {
        {cmd, "m", editor, "kinema::RenderQueue"},
        {cmd, "m", area, "kinema::RenderQueue"},
        {cmd, "m", nowhere, "shell::Minimize"},
        {cmd, "w", editor, "shell::CloseDocument"},
        {cmd_alt, "t", editor, "kinema::NewText"},
        {cmd_alt, "t", area, "kinema::TimeRemap"},
        {cmd, "z", editor, "kinema::Undo"},
        {cmd, "-", editor, "kinema::ZoomOut"},
        {{}, "-", area, "kinema::TimelineZoomOut"},
        {{}, "j", area, "kinema::PrevKey"},
        {{}, "j", editor, std::nullopt},
        {{}, "[", editor, std::nullopt},
        {cmd, "c", editor, std::nullopt},
        {{}, "*", area, "kinema::AddMarker"},
        {{.shift = true}, "8", area, "kinema::AddMarker"},
        {{}, "backspace", area, "kinema::Delete"},
        {{}, "delete", area, "kinema::Delete"},
        {{}, "\\", area, "kinema::TimelineFit"},
        {{.shift = true}, "f9", area, "kinema::EaseIn"},
        {cmd, "k", editor, "kinema::CompSettings"},
        {cmd, "k", start, "shell::home::FocusStartSearch"},
        {cmd, "f", start, "shell::home::FocusStartSearch"},
        {cmd, "o", start, "shell::home::OpenStartFiles"},
        {cmd, "s", start, "kinema::Save"},
    };
    const gui::Keymap keymap = start_keymap();
    for (const Row& r : rows) {
        const gui::Keystroke typed{r.modifiers, r.key, std::nullopt};
        // The matches point into `keymap`, so it must outlive them. The first match is the one
        // that takes the key; the rest are not checked.
        const std::vector<const gui::KeyBinding*> matched = keymap.match(typed, r.focus);
        const std::string where = typed.display() + " in " + (r.focus.empty() ? "no context" : r.focus.back());
        if (!r.action) {
            // The message is built only when the check fails, that is when there is a match, so
            // front() is not called on an empty list.
            EXPECT_TRUE(matched.empty()) << where << " reaches " << matched.front()->action->name();
            continue;
        }
        // Has to end the test when nothing matched, since the next line reads the first match.
        ASSERT_FALSE(matched.empty()) << where;
        EXPECT_EQ(matched.front()->action->name(), *r.action) << where;
    }
}

}  // namespace
