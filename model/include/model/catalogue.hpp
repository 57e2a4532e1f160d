#pragma once
// The effect catalogue: how the editor offers each effect kind but `Lut` to the user.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "model/effect.hpp"
#include "model/effects/catalogue_row.hpp"
#include "model/effects/tables.hpp"
#include "model/ui_text.hpp"

namespace model {

struct EffectEntry {
    std::string_view id;
    std::string_view search_names;  // other English names, joined by ", "; never translated
    std::span<const ParamSpec> params;
    std::span<const SwitchSpec> switches;
    UiText name;
    UiText description;
    // The kind with its default parameters for a layer of this width and height.
    Effect (*make_default)(double width, double height) = nullptr;
    EffectCategory category = EffectCategory::BlurAndSharpen;
    bool basic = false;  // listed in basic mode
};

// Whether the catalogue offers the kind: every kind but `Lut`.
template <class Kind>
concept InCatalogue = requires {
    Kind::row();
};

namespace detail {

template <std::size_t... I>
constexpr std::size_t catalogue_kinds(std::index_sequence<I...>) {
    return (std::size_t{InCatalogue<std::variant_alternative_t<I, EffectKinds>>} + ...);
}

}  // namespace detail

inline constexpr std::size_t kCatalogueRows = detail::catalogue_kinds(std::make_index_sequence<kEffectKinds>{});

// The rows in display order.
extern const std::array<EffectEntry, kCatalogueRows> EFFECT_CATALOGUE;

// The group names, by category.
extern const std::array<UiText, kEffectCategories> kEffectCategoryNames;

// The row whose id is the effect's kind identifier; none only for `Lut`.
const EffectEntry* find_effect_entry(const Effect& effect);

}  // namespace model
