#pragma once
// Unicode character classes that word breaking by letters and digits needs.

namespace platform {

// Alphabetic (the Alphabetic property) or numeric (a general category of N: digits,
// letter numbers and other numbers).
bool is_alphanumeric(char32_t c);

}  // namespace platform
