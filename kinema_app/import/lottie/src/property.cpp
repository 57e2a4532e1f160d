/*
 * Decodes the JSON envelope of a property into one of three forms: missing, a static list of
 * numbers, or a list of raw keys. is_keyframed picks the form, and the key walk hands over a
 * decoded value with each key's time and hold flag. Values and times stay as the file gives them,
 * leaving conversion to the callers.
 */
#include "lottie/property.hpp"

#include <algorithm>
#include <span>
#include <string_view>

#include "json_access.hpp"

namespace lottie {
namespace {

std::optional<std::vector<double>> numbers_if_present(const Value& object, std::string_view key) {
    const Value* v = find(object, key);
    if (!v) return std::nullopt;
    return lottie_numbers(*v);
}

}  // namespace

std::optional<double> first_number(const Value* node) {
    if (!node) return std::nullopt;
    // Only the front element is tried; a list such as ["a", 1] yields nothing.
    if (node->is_array()) return node->empty() ? std::nullopt : finite_number(node->items().front());
    return finite_number(*node);
}

std::optional<KeyHead> key_head(const Value& element) {
    const Value* t = find(element, "t");
    const std::optional<double> time = t ? finite_number(*t) : std::nullopt;
    if (!time) return std::nullopt;
    return KeyHead{*time, is_integer(find(element, "h"), 1)};
}

std::span<const Value> key_elements(const Value& k) {
    if (!k.is_array()) return {};
    return k.items().first(std::min(k.size(), kMaxKeyElements));
}

std::array<const Value*, 2> key_value_nodes(std::span<const Value> elements, std::size_t n) {
    // The places a key's value can come from, in this order: its own "s", then the "e" of the
    // element before it, which the first key lacks. n must be below elements.size().
    return {find(elements[n], "s"), n > 0 ? find(elements[n - 1], "e") : nullptr};
}

std::vector<double> lottie_numbers(const Value& node) {
    std::vector<double> out;
    if (node.is_array()) {
        out.reserve(node.size());
        // Elements that are not finite numbers are left out and later ones move up: [1, "x", 3]
        // gives 1 and 3.
        for (const Value& element : node.items())
            if (std::optional<double> d = finite_number(element)) out.push_back(*d);
    } else if (std::optional<double> d = finite_number(node)) {
        out.push_back(*d);
    }
    return out;
}

std::optional<EaseHandle> read_ease_handle(const Value* node) {
    if (!node || !node->is_object()) return std::nullopt;
    const std::optional<double> x = first_number(find(*node, "x"));
    if (!x) return std::nullopt;
    const std::optional<double> y = first_number(find(*node, "y"));
    if (!y) return std::nullopt;
    return EaseHandle{*x, *y};
}

bool is_keyframed(const Value& envelope) { return is_keyframed(envelope, find(envelope, "k")); }

bool is_keyframed(const Value& envelope, const Value* k) {
    if (is_integer(find(envelope, "a"), 1)) return true;
    // Keys are recognised without the "a" flag too: [{"t": 0}] is keyed, while [10, 20] is static.
    return k && k->is_array() && !k->empty() && k->items().front().is_object() && find(k->items().front(), "t");
}

LottieProperty read_lottie_property(const Value* envelope) {
    if (!envelope || !envelope->is_object()) return LottieMissing{};
    const Value* k = find(*envelope, "k");
    if (!k) return LottieMissing{};
    if (!is_keyframed(*envelope, k)) return LottieStatic{lottie_numbers(*k)};
    // The flag alone can claim keys where "k" is a plain number; that counts as missing.
    if (!k->is_array()) return LottieMissing{};

    LottieKeys out;
    out.keys.reserve(k->size());
    auto decode = [](const Value& node) { return std::optional(lottie_numbers(node)); };
    walk_keys(*k, decode, [&out](const Value& element, KeyHead head, std::vector<double> values) {
        LottieKey key;
        key.time = head.time;
        key.values = std::move(values);
        key.hold = head.hold;
        key.out_handle = read_ease_handle(find(element, "o"));
        key.in_handle = read_ease_handle(find(element, "i"));
        key.out_tangent = numbers_if_present(element, "to");
        key.in_tangent = numbers_if_present(element, "ti");
        out.keys.push_back(std::move(key));
    });
    if (out.keys.empty()) return LottieMissing{};
    return out;
}

}  // namespace lottie
