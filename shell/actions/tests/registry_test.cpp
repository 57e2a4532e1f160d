// The shell's actions by name: each builds from JSON but SetAppearance, which refuses;
// equality by type and carried appearance; the bindings the shell starts with.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/actions/shell_bindings.hpp"

namespace {

using platform::testing::FailsWith;

// Gives each test a registry of its own, so a test that registers names twice does not affect the
// others.
gui::ActionRegistry shell_registry() {
    gui::ActionRegistry registry;
    EXPECT_TRUE(shell::register_shell_actions(registry));
    return registry;
}

// Goes through the thirteen actions without data and checks that the name, the type and the built
// object agree for each one.
TEST(ShellActions, EveryDataLessActionBuildsFromAnyJson) {
    const gui::ActionRegistry registry = shell_registry();
    const std::vector<std::pair<std::string_view, std::type_index>> rows = {
        {"shell::CheckForUpdates", typeid(shell::CheckForUpdates)},
        {"shell::ContactSupport", typeid(shell::ContactSupport)},
        {"shell::CloseDocument", typeid(shell::CloseDocument)},
        {"shell::ToggleAiConnect", typeid(shell::ToggleAiConnect)},
        {"shell::AiConnectSettings", typeid(shell::AiConnectSettings)},
        {"shell::Quit", typeid(shell::Quit)},
        {"shell::ShowAll", typeid(shell::ShowAll)},
        {"shell::Minimize", typeid(shell::Minimize)},
        {"shell::ZoomWindow", typeid(shell::ZoomWindow)},
        {"shell::OpenSettings", typeid(shell::OpenSettings)},
        {"shell::About", typeid(shell::About)},
        {"shell::Hide", typeid(shell::Hide)},
        {"shell::HideOthers", typeid(shell::HideOthers)},
    };
    // Thirteen rows and the one action left out of them make 14, so an action newly registered
    // without a row here fails the test.
    EXPECT_EQ(registry.entries().size(), rows.size() + 1);  // and SetAppearance
    // Null, a string and an array have no shape in common; accepting all three shows that these
    // actions ignore the value they are built from.
    const platform::json::Value values[] = {nullptr, "dark", platform::json::Value::array({1, 2})};
    for (const auto& [name, type] : rows) {
        const gui::RegisteredAction* entry = registry.find(name);
        // Stops the test here, since the entry is dereferenced next.
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->type, type) << name;
        // Looking up by type must lead to the very same entry as looking up by name, so the
        // pointers are compared.
        EXPECT_EQ(registry.find(type), entry) << name;
        for (const platform::json::Value& value : values) {
            const auto built = registry.build(name, value);
            ASSERT_TRUE(built) << name;
            EXPECT_EQ((*built)->type(), type) << name;
            EXPECT_EQ((*built)->name(), name);
        }
    }
}

TEST(ShellActions, SetAppearanceRefusesJsonAndUnknownNamesAreRefused) {
    const gui::ActionRegistry registry = shell_registry();
    // The action is registered like the others and can be found; it is only building it from JSON
    // that fails.
    ASSERT_NE(registry.find("shell::SetAppearance"), nullptr);
    EXPECT_EQ(registry.find("shell::SetAppearance")->type, typeid(shell::SetAppearance));
    for (const platform::json::Value& value : {platform::json::Value(nullptr), platform::json::Value(2u)}) {
        // The refusal written in `from_json` must come through `build` with its text unchanged.
        EXPECT_THAT(registry.build("shell::SetAppearance", value),
                    FailsWith("shell::SetAppearance cannot be built from JSON"));
    }
    EXPECT_THAT(registry.build("shell::Undo", nullptr), FailsWith("no action is named shell::Undo"));
    // Names match in full: "shell::Quit" is registered, but "Quit" without its prefix is unknown.
    EXPECT_THAT(registry.build("Quit", nullptr), FailsWith("no action is named Quit"));
}

TEST(ShellActions, ANameTakenTwiceKeepsTheFirstRegistration) {
    gui::ActionRegistry registry = shell_registry();
    // Every name is taken on this second call, so each addition fails and the result is false.
    EXPECT_FALSE(shell::register_shell_actions(registry));
    // The count stays at 14 and does not grow to 28, so a refused name adds no second entry.
    EXPECT_EQ(registry.entries().size(), 14u);
}

TEST(ShellActions, EqualityComparesTheTypeAndTheAppearance) {
    using shell::AppearanceMode;
    const shell::SetAppearance dark(AppearanceMode::Dark);
    // Refers to the base type, so one table can pair actions of different types and compare them
    // through `equals`.
    struct Row {
        const gui::Action& a;
        const gui::Action& b;
        bool equal;
    };
    const shell::Quit quit;
    const shell::Hide hide;
    // `system` is built without an argument and takes the default mode, which is why it equals an
    // explicit System in the table below.
    const shell::SetAppearance light(AppearanceMode::Light), dark_too(AppearanceMode::Dark), system;
    // Pairs of different types appear in both orders, such as Quit with Hide and Hide with Quit,
    // because the comparison must give the same answer from either side.
    for (const Row& r : std::initializer_list<Row>{{quit, shell::Quit{}, true},
                                                   {quit, hide, false},
                                                   {hide, quit, false},
                                                   {dark, dark_too, true},
                                                   {dark, light, false},
                                                   {system, shell::SetAppearance(AppearanceMode::System), true},
                                                   {dark, quit, false},
                                                   {quit, dark, false}}) {
        EXPECT_EQ(r.a.equals(r.b), r.equal) << r.a.name() << " and " << r.b.name();
    }
    // The clone must carry the mode along: a copy of Dark equals Dark and differs from Light,
    // which a clone reset to the default System would not satisfy.
    EXPECT_TRUE(dark.clone()->equals(dark));
    EXPECT_FALSE(dark.clone()->equals(light));
}

TEST(ShellActions, BindingsHaveNoContextAndNameTheirActions) {
    struct Row {
        const char* keys;
        std::string_view action;
        gui::Modifiers modifiers;
        const char* key;
    };
    // "cmd" in a key text is read as the control modifier, so "cmd-q" becomes control with the key
    // "q", and "alt-cmd-h" becomes control and alt with "h".
    const std::vector<Row> rows = {
        {"cmd-,", "shell::OpenSettings", {.control = true}, ","},
        {"cmd-w", "shell::CloseDocument", {.control = true}, "w"},
        {"cmd-q", "shell::Quit", {.control = true}, "q"},
        {"cmd-m", "shell::Minimize", {.control = true}, "m"},
        {"cmd-h", "shell::Hide", {.control = true}, "h"},
        {"alt-cmd-h", "shell::HideOthers", {.control = true, .alt = true}, "h"},
    };
    const std::vector<gui::KeyBinding> bindings = shell::shell_key_bindings();
    // Equal sizes are required before the loop, which uses one index for both lists; a new binding
    // therefore needs a row at the same position.
    ASSERT_EQ(bindings.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The binding keeps its text as written, with "cmd", even though the parsed keystroke
        // holds control.
        EXPECT_EQ(bindings[i].text, rows[i].keys);
        EXPECT_EQ(bindings[i].action->name(), rows[i].action) << rows[i].keys;
        EXPECT_EQ(bindings[i].keystroke.modifiers, rows[i].modifiers) << rows[i].keys;
        EXPECT_EQ(bindings[i].keystroke.key, rows[i].key) << rows[i].keys;
        // An empty context is what lets a binding apply in every window, so none of them may carry
        // one.
        EXPECT_FALSE(bindings[i].context) << rows[i].keys;
    }
}

}  // namespace
