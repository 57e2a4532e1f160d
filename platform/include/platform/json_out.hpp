#pragma once
// Where record writers send JSON, value by value: the text writer (json_writer.hpp)
// prints it as it comes, the tree writer (json_tree_writer.hpp) builds a value tree, so
// that one writer of a record serves both. Numbers that are not finite become null.

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/json.hpp"

namespace platform::json {

class Out {
public:
    virtual ~Out() = default;

    virtual void begin_object() = 0;
    virtual void end_object() = 0;
    virtual void begin_array() = 0;
    virtual void end_array() = 0;
    // The key of the next member of the current object; it returns the output so that
    // the value can follow at once: `out.key("x").number(1)`.
    virtual Out& key(std::string_view name) = 0;

    void number(double v) {
        if (std::isfinite(v)) {
            finite_number(v);
        } else {
            ++non_finite_;
            null();
        }
    }
    virtual void unsigned_integer(std::uint64_t v) = 0;
    virtual void signed_integer(std::int64_t v) = 0;
    virtual void boolean(bool v) = 0;
    virtual void null() = 0;
    virtual void string(std::string_view v) = 0;
    // A value tree, written whole.
    virtual void value(const Value& v) = 0;

    template <std::integral I>
    requires(!std::is_same_v<I, bool>) void integer(I v) {
        if constexpr (std::is_signed_v<I>) {
            signed_integer(v);
        } else {
            unsigned_integer(v);
        }
    }

    // How many numbers were written as null for not being finite.
    std::size_t non_finite_count() const { return non_finite_; }

protected:
    virtual void finite_number(double v) = 0;

private:
    std::size_t non_finite_ = 0;
};

}  // namespace platform::json
