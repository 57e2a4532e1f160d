/*
 * Pins the byte, name and English text of the refusal codes, so that renumbering or rewording one
 * fails here. One test walks a table of codes; the other covers Done and bytes that match no code.
 */
#include <cstdint>
#include <string_view>

#include <gtest/gtest.h>

#include "animation/refusal.hpp"

using namespace animation;

TEST(Refusal, EveryCodeHasItsNameAndEnglishText) {
    // The bytes are spelled out rather than taken from the row index, so moving an enumerator
    // shows up as a changed number. A new code needs its own row here, as nothing derives the rows
    // from the enum.
    const struct {
        Refusal code;
        std::uint8_t byte;
        std::string_view name, text;
    } rows[] = {
        {Refusal::Nothing, 0, "Nothing", "There is nothing to do here."},
        {Refusal::Invalid, 1, "Invalid", "That value cannot be used."},
        {Refusal::NoLayer, 2, "NoLayer", "Select a layer first."},
        {Refusal::NoComp, 3, "NoComp", "That composition is gone."},
        {Refusal::Locked, 4, "Locked", "This layer is locked. Unlock it to change it."},
        {Refusal::Loop, 5, "Loop", "That would put a composition inside itself."},
        {Refusal::NotText, 6, "NotText", "Select a text layer first."},
        {Refusal::NotShape, 7, "NotShape", "Select a shape layer first."},
        {Refusal::NoKeys, 8, "NoKeys", "Select keyframes first."},
        {Refusal::NeedsFootage, 9, "NeedsFootage", "This only works on video and composition layers."},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(static_cast<std::uint8_t>(r.code), r.byte);
        EXPECT_EQ(refusal_name(r.code), r.name);
        EXPECT_EQ(refusal_text(r.code), r.text);
    }
}

TEST(Refusal, DoneAndUnknownBytesHaveNoText) {
    EXPECT_EQ(static_cast<std::uint8_t>(Refusal::Done), 255);
    EXPECT_EQ(refusal_name(Refusal::Done), "Done");
    EXPECT_EQ(refusal_text(Refusal::Done), "");
    // 10 is the first byte after the table's last code, 9. Such a byte gives an empty name as
    // well, while Done has a name and lacks just the text.
    EXPECT_EQ(refusal_name(static_cast<Refusal>(10)), "");
    EXPECT_EQ(refusal_text(static_cast<Refusal>(200)), "");
}
