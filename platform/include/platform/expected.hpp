#pragma once

// tl::expected, declared [[nodiscard]]: a result that carries an error is never dropped unread.
// Include this header, not <tl/expected.hpp>, so that the declaration comes first.

namespace tl {
template <class T, class E>
class [[nodiscard]] expected;
}

#include <tl/expected.hpp>
