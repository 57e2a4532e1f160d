/*
 * Checks the helpers behind the assistant's replies: the fixed error messages and their code, the
 * cut of long text to 200 characters, and the sampling of a parameter at a layer's own time. Each
 * is called directly with plain values, so no editor or host is needed.
 */
#include "editor/commands/assistant_messages.hpp"

#include <string>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"

namespace editor::commands {
namespace {

TEST(AssistantMessages, NameWhatToCallNextAsInvalidArguments) {
    struct Case {
        ToolError error;
        const char* message;
    };
    const Case cases[] = {
        {no_comp_message(), "No composition has that id; call list_comps."},
        {no_layer_message(), "No layer has that id; call list_layers."},
        {unknown_preset_message(), "Unknown preset; see the list in the tool's description."},
        {unknown_format_message(), "Unknown format; see the list in the tool's description."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error.message, c.message);
        EXPECT_EQ(c.error.code, ToolErrorCode::InvalidArguments) << c.message;
    }
}

std::string repeated(const char* character, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += character;
    return out;
}

// Two hundred é take 400 bytes and are kept whole, while a 201st is dropped whole; a cut by bytes
// would stop after 100 of them.
TEST(CutTo200Chars, CountsCharactersNotBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::string kept;
    };
    const std::string e200 = repeated("\xC3\xA9", 200);  // é, two bytes each
    const Case cases[] = {
        {"two-byte characters, 200", e200, e200},
        {"two-byte characters, 201", e200 + "\xC3\xA9", e200},
        {"four-byte character at 201", repeated("a", 200) + "\xF0\x9F\x98\x80", repeated("a", 200)},
        {"four-byte character at 200", repeated("a", 199) + "\xF0\x9F\x98\x80" + "b",
         repeated("a", 199) + "\xF0\x9F\x98\x80"},
        {"short", "short", "short"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(cut_to_200_chars(c.text), c.kept) << c.name;
}

// The last argument is the layer's start and is taken off the time: 1.5 - 0.5 is 1.0, halfway
// between the keys at 0 and 2, giving 10. With a start of 0 the time stays 1.5 and gives 15.
TEST(SampleParamLocal, SamplesAtTheLayersOwnTime) {
    auto track = animation::track_from_keys_number({animation::key_at(0.0, 0.0, animation::Interp::Linear),
                                                    animation::key_at(2.0, 20.0, animation::Interp::Linear)});
    ASSERT_TRUE(track);
    const animation::Param param = animation::Animated<double>(std::move(*track));
    EXPECT_EQ(sample_param_local(param, 1.5, 0.5), std::vector<double>{10.0});
    EXPECT_EQ(sample_param_local(param, 1.5, 0.0), std::vector<double>{15.0});
}

}  // namespace
}  // namespace editor::commands
