// The effect kinds' tables checked while compiling: what one bad edit of a kind's
// identifier, field list or catalogue row would get wrong. Nothing here runs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "model/catalogue.hpp"

namespace model {
namespace {

constexpr bool distinct_and_named(std::span<const std::string_view> words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (words[j] == words[i]) return false;
        }
    }
    return true;
}

static_assert(distinct_and_named(kEffectKindIds), "every kind has an identifier of its own");

template <class Record>
constexpr auto field_keys() {
    return std::apply([](const auto&... f) { return std::array<std::string_view, sizeof...(f)>{f.key...}; },
                      Record::fields());
}

// A kind's node holds these keys beside the kind's own fields.
constexpr bool clear_of_node_keys(std::span<const std::string_view> keys) {
    for (std::string_view key : keys) {
        if (key == "kind" || key == "enabled") return false;
    }
    return true;
}

// What the writer leaves out must read back as the value it left out: a flag written only
// when set must mean false when absent, and a seed, written only when not 0, must mean 0.
template <class Record, class T, class Absent>
constexpr bool omission_reads_back(const FieldSpec<Record, T, Absent>& field) {
    if constexpr (std::is_same_v<T, bool>) {
        return field.output == FlagOutput::Always || !field.absent;
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        if constexpr (std::is_integral_v<Absent>) {
            return field.absent == 0;
        } else {
            return false;
        }
    } else {
        return true;
    }
}

template <class Record>
constexpr bool omissions_read_back() {
    return std::apply([](const auto&... f) { return (omission_reads_back(f) && ...); }, Record::fields());
}

// Every inspector row edits a field of the kind's list (an unlisted member gives an empty
// key), no field has two rows, and every slider's range is a range.
template <class Kind>
constexpr bool rows_sound() {
    constexpr auto row = Kind::row();
    std::array<std::string_view, row.params.size() + row.switches.size()> keys{};
    std::size_t n = 0;
    for (const ParamSpec& param : row.params) {
        if (!(param.min < param.max)) return false;
        keys[n++] = param.key;
    }
    for (const SwitchSpec& toggle : row.switches) keys[n++] = toggle.key;
    return distinct_and_named(keys);
}

template <class Kind>
constexpr bool kind_sound() {
    static_assert(distinct_and_named(field_keys<Kind>()), "every field of a kind has a key of its own");
    static_assert(clear_of_node_keys(field_keys<Kind>()), "no field of a kind takes a key of its node");
    static_assert(omissions_read_back<Kind>(), "a field left out on writing reads back as it was");
    if constexpr (InCatalogue<Kind>) {
        static_assert(rows_sound<Kind>(), "each row edits a field of its own with a sound range");
    }
    return true;
}

template <std::size_t... I>
constexpr bool kinds_sound(std::index_sequence<I...>) {
    return (kind_sound<std::variant_alternative_t<I, EffectKinds>>() && ...);
}

static_assert(kinds_sound(std::make_index_sequence<kEffectKinds>{}));
static_assert(distinct_and_named(field_keys<PuppetPin>()), "every field of a pin has a key of its own");

}  // namespace
}  // namespace model
