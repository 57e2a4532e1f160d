#include "lottie/property.hpp"

#include <algorithm>
#include <span>
#include <string_view>

#include "json_access.hpp"

namespace lottie {
namespace {

// A handle component: a finite number, or the first element of an array when that is one.
std::optional<double> handle_component(const Value* v) {
    if (!v) return std::nullopt;
    if (v->is_array()) return v->empty() ? std::nullopt : finite_number(v->items().front());
    return finite_number(*v);
}

std::optional<std::vector<double>> numbers_if_present(const Value& object, std::string_view key) {
    const Value* v = find(object, key);
    if (!v) return std::nullopt;
    return lottie_numbers(*v);
}

// The value of element `n`: its "s", else the "e" of the element before it.
const Value* key_value_node(std::span<const Value> elements, std::size_t n) {
    if (const Value* s = find(elements[n], "s")) return s;
    if (n == 0) return nullptr;
    return find(elements[n - 1], "e");
}

}  // namespace

std::vector<double> lottie_numbers(const Value& node) {
    std::vector<double> out;
    if (node.is_array()) {
        out.reserve(node.size());
        for (const Value& element : node.items())
            if (std::optional<double> d = finite_number(element)) out.push_back(*d);
    } else if (std::optional<double> d = finite_number(node)) {
        out.push_back(*d);
    }
    return out;
}

std::optional<EaseHandle> read_ease_handle(const Value* node) {
    if (!node || !node->is_object()) return std::nullopt;
    const std::optional<double> x = handle_component(find(*node, "x"));
    if (!x) return std::nullopt;
    const std::optional<double> y = handle_component(find(*node, "y"));
    if (!y) return std::nullopt;
    return EaseHandle{*x, *y};
}

bool is_keyframed(const Value& envelope) {
    if (is_integer(find(envelope, "a"), 1)) return true;
    const Value* k = find(envelope, "k");
    return k && k->is_array() && !k->empty() && k->items().front().is_object() && find(k->items().front(), "t");
}

LottieProperty read_lottie_property(const Value* envelope) {
    if (!envelope || !envelope->is_object()) return LottieMissing{};
    const Value* k = find(*envelope, "k");
    if (!k) return LottieMissing{};
    if (!is_keyframed(*envelope)) return LottieStatic{lottie_numbers(*k)};
    if (!k->is_array()) return LottieMissing{};

    const std::span<const Value> elements = k->items().first(std::min(k->size(), kMaxKeyElements));
    LottieKeys out;
    out.keys.reserve(elements.size());
    for (std::size_t n = 0; n < elements.size(); ++n) {
        const Value& element = elements[n];
        const Value* t = find(element, "t");
        const std::optional<double> time = t ? finite_number(*t) : std::nullopt;
        if (!time) continue;
        const Value* value = key_value_node(elements, n);
        if (!value) continue;
        LottieKey key;
        key.time = *time;
        key.values = lottie_numbers(*value);
        key.hold = is_integer(find(element, "h"), 1);
        key.out_handle = read_ease_handle(find(element, "o"));
        key.in_handle = read_ease_handle(find(element, "i"));
        key.out_tangent = numbers_if_present(element, "to");
        key.in_tangent = numbers_if_present(element, "ti");
        out.keys.push_back(std::move(key));
    }
    if (out.keys.empty()) return LottieMissing{};
    return out;
}

}  // namespace lottie
