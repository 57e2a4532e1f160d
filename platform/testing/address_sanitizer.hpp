#pragma once
// Whether this test program runs under AddressSanitizer, whose allocator ends the program
// where the normal one throws std::bad_alloc: a test of a refused allocation that really
// reaches the allocator runs outside it only.

namespace platform::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace platform::testing
