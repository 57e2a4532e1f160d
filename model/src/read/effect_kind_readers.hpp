#pragma once
// The readers of the effect kinds, by kind number. Each part of the table is built in a
// file of its own, so that no one file builds the readers of every kind.

#include <array>
#include <cstddef>
#include <utility>
#include <variant>

#include "fields/effect_fields.hpp"
#include "model/effect.hpp"

namespace model::detail {

using KindReader = platform::json::ReadStatus (*)(const platform::json::Value&, Effect&,
                                                  const platform::json::ReadStyle&);
using KindReaders = std::array<KindReader, kEffectKinds>;

inline constexpr std::size_t kKindReaderParts = 3;

// A kind's parameters read from its node in place into `out`, over the kind's defaults.
template <class Kind>
platform::json::ReadStatus read_kind(const platform::json::Value& v, Effect& out,
                                     const platform::json::ReadStyle& style) {
    Kind& kind = out.emplace<Kind>();
    fields::set_defaults(kind);
    return platform::json::read_record(v, fields::kShape<Kind>, kind, style);
}

// Fills the entries of part `Part` of the kinds.
template <std::size_t Part>
void put_kind_readers(KindReaders& table) {
    constexpr std::size_t first = Part * kEffectKinds / kKindReaderParts;
    constexpr std::size_t last = (Part + 1) * kEffectKinds / kKindReaderParts;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((table[first + I] = &read_kind<std::variant_alternative_t<first + I, EffectKinds>>), ...);
    }
    (std::make_index_sequence<last - first>{});
}

extern template void put_kind_readers<0>(KindReaders&);
extern template void put_kind_readers<1>(KindReaders&);
extern template void put_kind_readers<2>(KindReaders&);

}  // namespace model::detail
