#pragma once
// The text form of an entry name, whose bytes the archive keeps without saying how to read them.

#include <string>
#include <string_view>

namespace document::zip {

// The bytes as they are when they are valid UTF-8, else each byte decoded as IBM code page
// 437: ASCII stays ASCII except the control codes, which become the code page's graphic
// characters, and every byte above 127 becomes a character outside ASCII.
std::string entry_name_text(std::string_view raw);

}  // namespace document::zip
