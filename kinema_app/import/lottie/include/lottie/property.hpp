#pragma once
// The envelope every animatable Lottie value comes in: an object whose "k" holds a plain
// value or a list of keyframes. `read_lottie_property` reads it into frame-unit keys
// before any conversion of the value's kind (see property_readers.hpp). Nothing here
// fails: what cannot be used is dropped.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "platform/json.hpp"

namespace lottie {

// The most elements of one "k" list examined; later ones are ignored.
inline constexpr std::size_t kMaxKeyElements = 100000;

// One control point of Lottie's easing curve: x a fraction of the segment's duration, y a
// fraction of its value change. Both finite.
struct EaseHandle {
    double x = 0;
    double y = 0;
    bool operator==(const EaseHandle&) const = default;
};

// One keyframe as written, times in frames.
struct LottieKey {
    double time = 0;  // "t", finite
    std::vector<double> values;  // of "s", or of the previous element's "e"; may be empty
    std::optional<EaseHandle> out_handle;  // "o"
    std::optional<EaseHandle> in_handle;  // "i": it eases the segment into the next key
    std::optional<std::vector<double>> out_tangent;  // "to", when present
    std::optional<std::vector<double>> in_tangent;  // "ti", when present: it belongs to the next key
    bool hold = false;  // "h" is the integer 1
    bool operator==(const LottieKey&) const = default;
};

// A property that does not move: the finite numbers of its "k", possibly none.
struct LottieStatic {
    std::vector<double> numbers;
    bool operator==(const LottieStatic&) const = default;
};
// A keyframed property: at least one key, in file order.
struct LottieKeys {
    std::vector<LottieKey> keys;
    bool operator==(const LottieKeys&) const = default;
};
// No envelope, no "k", or a keyframed "k" that is no array or yields no key.
struct LottieMissing {
    bool operator==(const LottieMissing&) const = default;
};

using LottieProperty = std::variant<LottieMissing, LottieStatic, LottieKeys>;

// A finite number as a one-element list; an array as its finite numbers in order, other
// elements skipped; anything else as the empty list.
std::vector<double> lottie_numbers(const platform::json::Value& node);

// A finite number, or the first element of an array when that is one; nothing otherwise
// or when absent.
std::optional<double> first_number(const platform::json::Value* node);

// An object whose "x" and "y" are finite numbers or arrays starting with one (only the
// first component of a per-dimension handle is used); nothing otherwise or when absent.
std::optional<EaseHandle> read_ease_handle(const platform::json::Value* node);

// Whether an envelope holds keyframes: its "a" is the integer 1 (1.0 does not count), or
// its "k" is an array whose first element is an object with a "t".
bool is_keyframed(const platform::json::Value& envelope);
// The same for an envelope whose "k" (possibly null) is already found.
bool is_keyframed(const platform::json::Value& envelope, const platform::json::Value* k);

// The envelope read into keys, a static value or nothing; `envelope` may be absent (null
// pointer).
LottieProperty read_lottie_property(const platform::json::Value* envelope);

// The time and hold flag of one keyframe element: its "t" when finite, and whether its
// "h" is the integer 1.
struct KeyHead {
    double time = 0;
    bool hold = false;
};
std::optional<KeyHead> key_head(const platform::json::Value& element);

// The elements of a keyframe list that are examined: the first `kMaxKeyElements` of an
// array, none of anything else.
std::span<const platform::json::Value> key_elements(const platform::json::Value& k);

// Where the value of element `n` may be written, in the order to try: its "s", then the
// "e" of the element before it; either may be null.
std::array<const platform::json::Value*, 2> key_value_nodes(std::span<const platform::json::Value> elements,
                                                            std::size_t n);

// Walks a keyframe list: for each element with a head and a value that `decode` (a node
// to an optional value) makes of the first node of `key_value_nodes` that gives one,
// calls `visit(element, head, value)`.
template <class Decode, class Visit>
void walk_keys(const platform::json::Value& k, Decode decode, Visit visit) {
    const std::span<const platform::json::Value> elements = key_elements(k);
    for (std::size_t n = 0; n < elements.size(); ++n) {
        const std::optional<KeyHead> head = key_head(elements[n]);
        if (!head) continue;
        for (const platform::json::Value* node : key_value_nodes(elements, n)) {
            if (!node) continue;
            auto value = decode(*node);
            if (!value) continue;
            visit(elements[n], *head, std::move(*value));
            break;
        }
    }
}

}  // namespace lottie
