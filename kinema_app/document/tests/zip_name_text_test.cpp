#include <gtest/gtest.h>

#include "zip/name_text.hpp"

namespace document::zip {
namespace {

TEST(ZipNameText, KeepsUtf8AndReadsOtherNamesAsCodePage437) {
    struct Case {
        std::string raw;
        std::string text;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"parts/a.json", "parts/a.json"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},  // valid UTF-8, kept
        {"a\x01", "a\x01"},  // valid UTF-8 with a control code, kept as well
        {"caf\x82", "caf\xC3\xA9"},  // 0x82 is é
        {"\xC9\xCD\xBB", "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97"},  // box drawing
        {"\x80\x9E\xE1\xFF", "\xC3\x87\xE2\x82\xA7\xC3\x9F\xC2\xA0"},  // Ç ₧ ß, no-break space
        // Next to a high byte, control codes turn into the code page's graphic characters.
        {"\x01\x1F\x7F\x82", "\xE2\x98\xBA\xE2\x96\xBC\xE2\x8C\x82\xC3\xA9"},  // ☺ ▼ ⌂ é
        {"\x00\x80"s, "\x00\xC3\x87"s},
    };
    for (const Case& c : cases) EXPECT_EQ(entry_name_text(c.raw), c.text) << c.raw;
}

}  // namespace
}  // namespace document::zip
