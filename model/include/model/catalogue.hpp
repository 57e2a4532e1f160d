#pragma once
// The effect catalogue: how the editor offers each effect kind but `Lut` to the user.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/effect.hpp"
#include "model/ui_text.hpp"

namespace model {

// The value kind of a parameter row, with the codes of the animated value kinds.
enum class ParamKind : std::uint8_t { Number = 0, Angle = 1, Vec2 = 2, Vec3 = 3, Color = 4, Path = 5 };

// How a number row is shown: Percent shows the value (and the slider's range) times 100.
enum class ParamUnit : std::uint8_t { Px = 0, Percent = 1, Degrees = 2, Decibels = 3, Seconds = 4, Plain = 5 };

// The effect list's groups, shown in this order.
enum class EffectCategory : std::uint8_t {
    BlurAndSharpen = 0, Colour = 1, Style = 2, Frame = 3, BendAndTwist = 4,
    CutOut = 5, LightAndShadow = 6, PaintAndGenerate = 7, Time = 8, RevealAndHide = 9,
};

inline constexpr std::size_t kEffectCategories = 10;

// One inspector row of a number, angle, point or colour parameter.
struct ParamSpec {
    std::string_view key;  // the kind's field that the row edits
    double min = 0;        // the slider's range, in the field's stored unit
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

// The 56 rows in display order.
extern const std::array<EffectEntry, 56> EFFECT_CATALOGUE;

// The group names, by category.
extern const std::array<UiText, kEffectCategories> kEffectCategoryNames;

// The row whose id is the effect's kind identifier; none only for `Lut`.
const EffectEntry* find_effect_entry(const Effect& effect);

}  // namespace model
