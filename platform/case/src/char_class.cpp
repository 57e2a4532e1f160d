/*
 * Answers from ICU's character tables, testing the general category as a bit mask.
 */
#include "platform/case/char_class.hpp"

#include <unicode/uchar.h>

namespace platform {

bool is_alphanumeric(char32_t c) {
    const auto cp = static_cast<UChar32>(c);
    return u_hasBinaryProperty(cp, UCHAR_ALPHABETIC) || (U_GET_GC_MASK(cp) & U_GC_N_MASK) != 0;
}

}  // namespace platform
