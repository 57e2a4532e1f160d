#pragma once
// How a kind is offered in the effect catalogue: its place in display order, its texts
// and group, and its inspector rows. A kind that the catalogue offers declares
// `static constexpr auto row();`, defined in its group's tables header as
//     constexpr auto Blur::row() { return catalogue_row({...}, param_row(...), ...); }
// The inspector rows take the field they edit by member, so that the key and the value
// kind come from the kind's field list.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

#include "model/animated_types.hpp"
#include "model/effects/fields.hpp"
#include "model/ui_text.hpp"

namespace model {

// The value kind of a parameter row, with the codes of the animated value kinds.
enum class ParamKind : std::uint8_t { Number = 0, Angle = 1, Vec2 = 2, Vec3 = 3, Color = 4, Path = 5 };

// How a number row is shown: Percent shows the value (and the slider's range) times 100.
enum class ParamUnit : std::uint8_t { Px = 0, Percent = 1, Degrees = 2, Decibels = 3, Seconds = 4, Plain = 5 };

// The effect list's groups, shown in this order.
enum class EffectCategory : std::uint8_t {
    BlurAndSharpen = 0,
    Colour = 1,
    Style = 2,
    Frame = 3,
    BendAndTwist = 4,
    CutOut = 5,
    LightAndShadow = 6,
    PaintAndGenerate = 7,
    Time = 8,
    RevealAndHide = 9,
};

inline constexpr std::size_t kEffectCategories = 10;

// One inspector row of a number, angle, point or colour parameter.
struct ParamSpec {
    std::string_view key;  // the kind's field that the row edits
    double min = 0;  // the slider's range, in the field's stored unit
    double max = 0;
    UiText label;
    ParamKind kind = ParamKind::Number;
    ParamUnit unit = ParamUnit::Plain;
};

// One inspector switch of an on/off parameter.
struct SwitchSpec {
    std::string_view key;
    UiText label;
};

// Where and how the catalogue lists a kind.
struct Listing {
    std::size_t position = 0;  // the row's index in display order
    std::string_view search_names;  // other English names, joined by ", "; never translated
    UiText name;
    UiText description;
    EffectCategory category = EffectCategory::BlurAndSharpen;
    bool basic = false;  // listed in basic mode
};

template <std::size_t Params, std::size_t Switches>
struct CatalogueRow {
    Listing listing;
    std::array<ParamSpec, Params> params;
    std::array<SwitchSpec, Switches> switches;
};

// The code of the animated value kind `T`: its place among the alternatives of
// `animation::Param`.
template <class T, std::size_t I = 0>
constexpr ParamKind param_kind_of() {
    if constexpr (std::is_same_v<std::variant_alternative_t<I, animation::Param>, animation::Animated<T>>) {
        return static_cast<ParamKind>(I);
    } else {
        return param_kind_of<T, I + 1>();
    }
}

// The row that edits the animated field `member`, with its slider's range.
template <class Record, class T>
constexpr ParamSpec param_row(animation::Animated<T> Record::*member, double min, double max, UiText label,
                              ParamUnit unit) {
    return {key_of(member), min, max, label, param_kind_of<T>(), unit};
}

template <class Record>
constexpr SwitchSpec switch_row(bool Record::*member, UiText label) {
    return {key_of(member), label};
}

namespace detail {

template <std::size_t Params, std::size_t Switches>
struct RowFill {
    CatalogueRow<Params, Switches> row;
    std::size_t params = 0;
    std::size_t switches = 0;
    constexpr void add(const ParamSpec& param) { row.params[params++] = param; }
    constexpr void add(const SwitchSpec& toggle) { row.switches[switches++] = toggle; }
};

}  // namespace detail

// A kind's row: its listing, then its parameter rows and switches, each group in
// display order.
template <class... Rows>
constexpr auto catalogue_row(const Listing& listing, const Rows&... rows) {
    constexpr std::size_t kParams = (std::size_t{std::is_same_v<Rows, ParamSpec>} + ... + 0);
    detail::RowFill<kParams, sizeof...(Rows) - kParams> fill{{listing, {}, {}}};
    (fill.add(rows), ...);
    return fill.row;
}

}  // namespace model
