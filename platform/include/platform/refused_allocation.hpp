#pragma once
// Work whose allocations may be refused, as a value: std::bad_alloc, or a container asked
// for more than it can ever hold, becomes the caller's own error.

#include <new>
#include <stdexcept>
#include <type_traits>

#include "platform/expected.hpp"

namespace platform {

// `body()`, or `refusal` when one of its allocations was refused.
template <class E, class F>
auto unless_refused(F&& body, E refusal) -> tl::expected<std::invoke_result_t<F&>, E> {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            body();
            return {};
        } else {
            return body();
        }
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return tl::unexpected(std::move(refusal));
}

}  // namespace platform
