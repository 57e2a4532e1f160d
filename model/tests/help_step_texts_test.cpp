/*
 * Checks the titles and tips of the help steps, first word for word in English and then for one
 * step in German. The text functions take no language argument; they read the current UI language
 * when called. The first test sets no language, so it needs language 0 to be current, which the
 * second restores before it compares anything.
 */
#include "model/help_step_texts.hpp"

#include <gtest/gtest.h>

#include "platform/ui_language.hpp"

namespace model {
namespace {

TEST(HelpStepTextsTest, EachStepHasItsTitleAndTip) {
    namespace steps = help_step_texts;
    // The table stores functions, not texts, so the lookup happens in the loop and a failed tip
    // shows the title it belongs to.
    const struct {
        HelpStepTexts texts;
        TitleAndTip expected;
    } cases[] = {
        {&steps::project, {"Project", "Compositions and files of this project."}},
        {&steps::keyframes,
         {"Keyframes",
          "Adds a keyframe at the playhead, or removes the one there. Move the playhead and change the value to "
          "animate."}},
        {&steps::animations, {"Animations", "Ready-made movement to apply with one click."}},
        {&steps::text, {"Text", "Types new text or changes text in place."}},
        {&steps::animate_text,
         {"Animate text",
          "Adds an animator: pick what changes, then move its range to choose which letters it reaches."}},
        {&steps::rectangle, {"Rectangle", "Draws a shape layer, or a mask on the selected picture layer."}},
        {&steps::stencil, {"Stencil", "Show this layer only where the layer above it is."}},
        {&steps::effects, {"Effects", "Looks and changes to add to a layer."}},
        {&steps::movement, {"Movement", "How the movement speeds up and slows down."}},
        {&steps::when_layers_show,
         {"When layers show", "Drag the ends of a layer's bar to set when it starts and ends."}},
        {&steps::expression,
         {"Expression", "A short script that sets a property every frame, in the language After Effects uses."}},
    };
    for (const auto& c : cases) {
        const TitleAndTip got = c.texts();
        EXPECT_EQ(got.title, c.expected.title);
        EXPECT_EQ(got.tip, c.expected.tip) << c.expected.title;
    }
}

TEST(HelpStepTextsTest, TextsFollowTheUiLanguageAtEachCall) {
    platform::set_current_ui_language(1);
    // The result is kept across the change back to language 0 and compared afterwards, so a
    // returned text must not change with the language.
    const TitleAndTip german = help_step_texts::expression();
    platform::set_current_ui_language(0);
    EXPECT_EQ(german.title, "Ausdruck");
    EXPECT_EQ(german.tip,
              "Ein kurzes Skript, das in jedem Einzelbild eine Eigenschaft setzt, in der Sprache von After Effects.");
    EXPECT_EQ(help_step_texts::expression().title, "Expression");
}

}  // namespace
}  // namespace model
