/*
 * Pins the texts that document and render errors show to the user. Each case builds one error
 * variant and compares display() with the full sentence, so a changed word or prefix fails.
 * Document errors can hold render or animation errors, and render errors can hold animation or
 * colour errors.
 */
#include <gtest/gtest.h>

#include "model/document_error.hpp"

namespace {

using model::DocumentError;
using model::RenderError;

TEST(DocumentError, ShowsEachVariantsText) {
    struct Case {
        DocumentError error;
        const char* text;
    };
    // A wrapped error shows its own text with nothing put in front: a RenderError inside a
    // DocumentError still begins with "the composition is invalid". For Json the two numbers are
    // line and column; 0 and 0 leave the position out, 3 and 14 append it.
    const Case cases[] = {
        {{DocumentError::Invalid{"two layers share an id"}}, "the project is invalid: two layers share an id"},
        {{DocumentError::TooLarge{"a name is too long"}}, "the project is too large: a name is too long"},
        {{DocumentError::NoComposition{0}}, "the composition 0 does not exist"},
        {{DocumentError::NoComposition{12}}, "the composition 12 does not exist"},
        {{DocumentError::Lottie{"no layers"}}, "the Lottie file could not be read: no layers"},
        {{animation::AnimationError::newer(2)},
         "this animation was saved by a newer version (format 2, this app reads up to 1)"},
        {{RenderError{RenderError::Invalid{"too many puppet pins"}}},
         "the composition is invalid: too many puppet pins"},
        {{RenderError{animation::AnimationError::invalid(animation::reason::kValue)}},
         "the animation is invalid: a value is not a finite number in range"},
        {{DocumentError::Json{"missing field `id`", 0, 0}}, "missing field `id`"},
        {{DocumentError::Json{"missing field `id`", 3, 14}}, "missing field `id` at line 3 column 14"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.display(), c.text);
}

TEST(RenderError, ShowsEachVariantsText) {
    struct Case {
        RenderError error;
        const char* text;
    };
    // TooLarge prints its numbers in the order given, 20000 x 10, and NestedTooDeeply carries no
    // detail.
    const Case cases[] = {
        {{color_core::ColorError{color_core::ColorError::LutUnreadable{color_core::lut_reason::kNoSize}}},
         "the colour lookup table could not be read: the file names no table size"},
        {{RenderError::TooLarge{20000, 10}}, "the picture is too large (20000 x 10 pixels)"},
        {{RenderError::DrawFailed{"out of memory"}}, "the frame could not be drawn: out of memory"},
        {{RenderError::NestedTooDeeply{}}, "compositions are nested too deeply"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.display(), c.text);
}

}  // namespace
