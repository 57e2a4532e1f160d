#pragma once
// Unwraps a `Result` into `var`, or returns its error from the enclosing function.

#define PSD_TRY(var, expr)                                               \
    auto var##_result = (expr);                                          \
    if (!var##_result) return tl::make_unexpected(var##_result.error()); \
    auto var = std::move(*var##_result)

// Returns the error of a `Result<void>`.
#define PSD_CHECK(expr)                                                                                  \
    do {                                                                                                 \
        if (auto check_result = (expr); !check_result) return tl::make_unexpected(check_result.error()); \
    } while (false)
