/*
 * Builds the table of effect entries at compile time from the rows that the effect kinds declare.
 * Each kind in the catalogue names its own position; kPositions records these by kind number, a
 * static_assert checks them, and place writes each row into its slot. Lookup then goes from an
 * effect's variant index through kPositions to the entry.
 */
#include "model/catalogue.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <variant>

namespace model {

namespace {

// Gives each kind a plain function of one shared signature, so that its address can be stored in
// an entry.
template <class Kind>
Effect make_default(double width, double height) {
    return Kind::defaults(width, height);
}

// The rows that the entries point to.
template <class Kind>
constexpr auto kRow = Kind::row();

// The if constexpr keeps row() from being needed for kinds outside the catalogue; they get no
// position.
template <class Kind>
constexpr std::optional<std::size_t> position_of() {
    if constexpr (InCatalogue<Kind>) {
        return kRow<Kind>.listing.position;
    } else {
        return std::nullopt;
    }
}

// Each kind's row in display order, by kind number.
template <std::size_t... I>
constexpr std::array<std::optional<std::size_t>, kEffectKinds> positions(std::index_sequence<I...>) {
    return {position_of<std::variant_alternative_t<I, EffectKinds>>()...};
}

constexpr auto kPositions = positions(std::make_index_sequence<kEffectKinds>{});

// The range test must come before the count, which would otherwise index past the array. With
// three rows, positions 0, 2, 2 give uses of 1, 0, 2 and fail.
constexpr bool each_position_once() {
    std::array<std::size_t, kCatalogueRows> uses{};
    for (const auto& position : kPositions) {
        if (!position) continue;
        if (*position >= kCatalogueRows) return false;
        ++uses[*position];
    }
    for (std::size_t n : uses) {
        if (n != 1) return false;
    }
    return true;
}

static_assert(each_position_once(), "every row position is below the row count and taken once");

// The slot comes from the listing, so the order of kinds in EffectKinds does not affect the
// display order.
template <class Kind>
constexpr void place(std::array<EffectEntry, kCatalogueRows>& rows) {
    if constexpr (InCatalogue<Kind>) {
        constexpr const auto& row = kRow<Kind>;
        const Listing& listing = row.listing;
        rows[listing.position] = {Kind::id,     listing.search_names, row.params,          row.switches,
                                  listing.name, listing.description,  &make_default<Kind>, listing.category,
                                  listing.basic};
    }
}

template <std::size_t... I>
constexpr std::array<EffectEntry, kCatalogueRows> catalogue(std::index_sequence<I...>) {
    std::array<EffectEntry, kCatalogueRows> rows{};
    (place<std::variant_alternative_t<I, EffectKinds>>(rows), ...);
    return rows;
}

}  // namespace

// constinit makes the build fail if the table cannot be computed at compile time, so it is ready
// before any dynamic initialiser runs.
constinit const std::array<EffectEntry, kCatalogueRows> EFFECT_CATALOGUE =
    catalogue(std::make_index_sequence<kEffectKinds>{});

constinit const std::array<UiText, kEffectCategories> kEffectCategoryNames = {
    {UiText{373}, UiText{374}, UiText{381}, UiText{376}, UiText{375}, UiText{378}, UiText{379}, UiText{377},
     UiText{382}, UiText{380}}};

// Gives null for a kind without a row. Otherwise the pointer refers to the static table, so the
// caller must not free it.
const EffectEntry* find_effect_entry(const Effect& effect) {
    const auto position = kPositions[effect.index()];
    return position ? &EFFECT_CATALOGUE[*position] : nullptr;
}

}  // namespace model
