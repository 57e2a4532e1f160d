/*
 * Turns a Lottie text object into a model::TextLayer. read_lottie_text first asks document_keys
 * for the document keyframes and returns nothing when there are none it can use. The first
 * keyframe's style sets font, size, colours, box and starting text; later keyframes only change
 * the text at their time, and "a" supplies the animators. The context runs through the readers
 * because it holds the font table and the key timing and collects import warnings.
 */
#include "lottie/text_reader.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "animation/value_kinds.hpp"
#include "json_access.hpp"
#include "lottie/conversions.hpp"
#include "lottie/fonts.hpp"
#include "lottie/property.hpp"
#include "lottie/property_readers.hpp"
#include "model/limits.hpp"
#include "platform/utf8.hpp"

namespace lottie {
namespace {

using model::Color;

constexpr std::string_view kCharacterRangeWarning =
    "text selectors counted in characters instead of percent are read as percent";
constexpr std::string_view kDefaultFont = "Sans";
constexpr double kMaxTextSize = 4096;
constexpr std::size_t kMaxAnimatorNameChars = 1000;

// The document keyframes "t"."d"."k" when they are there and the first holds a style "s".
std::optional<std::span<const Value>> document_keys(const Value* text) {
    // Only the first keyframe is checked here; text_keys filters the later ones. A returned span
    // is never empty, which keys->front() and keys.size() - 1 further down rely on.
    const Value* d = find(text, "d");
    if (!d || !d->is_object()) return std::nullopt;
    const Value* k = find(*d, "k");
    if (!k || !k->is_array() || k->empty()) return std::nullopt;
    const Value& first = k->items().front();
    if (!first.is_object() || !find(first, "s")) return std::nullopt;
    return k->items();
}

// A style without "f" looks up "Sans" like any other name. On a miss the name itself, cut to
// kMaxFontFamilyChars, becomes the family, and weight and italic keep what TextStyle starts with.
void read_font(const LottieReadContext& context, const Value& style, model::TextStyle& out) {
    const std::string_view name = text_of(find(style, "f"), kDefaultFont);
    if (const auto font = context.fonts.find(name); font != context.fonts.end()) {
        out.family = font->second.family;
        out.weight = font->second.weight;
        out.italic = font->second.italic;
    } else {
        out.family = std::string(platform::utf8_prefix(name, kMaxFontFamilyChars));
    }
}

// Note the order of the codes: 1 is right and 2 is centre. A missing or unknown code falls back to
// left.
model::TextAlign align_of(const Value* j) {
    if (is_integer(j, 1)) return model::TextAlign::Right;
    if (is_integer(j, 2)) return model::TextAlign::Center;
    return model::TextAlign::Left;
}

// A missing key gives an empty vector, so callers need only test the size.
std::vector<double> numbers_at(const Value& style, std::string_view key) {
    const Value* v = find(style, key);
    return v ? lottie_numbers(*v) : std::vector<double>{};
}

// Limited to 0..1 like the fill, so a stroke colour never reaches the drawing out of range.
std::optional<model::TextStroke> stroke_of(const Value& style) {
    const std::vector<double> color = numbers_at(style, "sc");
    const std::optional<double> width = json_finite_number(style, "sw");
    // A stroke needs both a colour and a width; one without the other gives none. Components after
    // the third are ignored and alpha is set to 1.
    if (color.size() < 3 || !width) return std::nullopt;
    const Color paint{unit_component(color[0]), unit_component(color[1]), unit_component(color[2]), 1};
    return model::TextStroke{paint, std::clamp(*width, 0.0, animation::kValueLimit), is_true(find(style, "of"))};
}

// Text, style, fill, stroke and box of the first document keyframe's style object; the
// defaults for one that is no object.
void read_style(const LottieReadContext& context, const Value& style, model::TextLayer& out) {
    model::TextStyle& s = out.style;
    read_font(context, style, s);
    // A missing size becomes 36, while one out of range is clamped: -5 gives 0 and 5000 gives
    // 4096.
    s.size = std::clamp(json_finite_number(style, "s").value_or(36), 0.0, kMaxTextSize);
    s.tracking =
        std::clamp(json_finite_number(style, "tr").value_or(0), -animation::kValueLimit, animation::kValueLimit);
    // Stays empty when "lh" is missing, unlike size and tracking, which get a number.
    s.leading = json_finite_number(style, "lh");
    s.align = align_of(find(style, "j"));

    const std::vector<double> fill = numbers_at(style, "fc");
    // Fewer than three numbers mean opaque white; a fourth number is not used as alpha.
    out.fill = fill.size() >= 3 ? Color{unit_component(fill[0]), unit_component(fill[1]), unit_component(fill[2]), 1}
                                : Color{1, 1, 1, 1};
    out.text = lottie_text_value(style);

    const std::vector<double> box = numbers_at(style, "sz");
    // Only a pair counts as a box, and just its width is kept.
    if (box.size() == 2) out.box_width = box[0];
    out.stroke = stroke_of(style);
}

// The document keyframes after the first, in file order; those without "s", or whose "t"
// gives no finite time within reach, are skipped.
std::vector<model::TextKey> text_keys(std::span<const Value> keys, KeyTiming timing) {
    std::vector<model::TextKey> out;
    // The limit applies before filtering, so skipped keyframes use it up too. With a single
    // keyframe the count is 0 and the span is empty.
    const std::span<const Value> later = keys.subspan(1, std::min(keys.size() - 1, model::kMaxTextKeys));
    for (const Value& key : later) {
        const Value* s = find(key, "s");
        const std::optional<double> t = json_finite_number(key, "t");
        if (!s || !t) continue;
        const double seconds = timing.seconds(*t);
        // Written as a negated comparison so that NaN, which fails every <=, is skipped as well.
        if (!(std::fabs(seconds) <= kMaxLottieSeconds)) continue;
        // Only the text is taken from a later style; its font, size and colours have no effect.
        out.push_back({seconds, lottie_text_value(*s)});
    }
    return out;
}

// Code 1, a missing value and unknown codes all end up as Characters.
model::SelectorBasis basis_of(const Value* b) {
    if (is_integer(b, 2)) return model::SelectorBasis::CharactersWithoutSpaces;
    if (is_integer(b, 3)) return model::SelectorBasis::Words;
    if (is_integer(b, 4)) return model::SelectorBasis::Lines;
    return model::SelectorBasis::Characters;
}

model::SelectorShape shape_of(const Value* sh) {
    using model::SelectorShape;
    constexpr std::pair<std::int64_t, SelectorShape> kShapes[] = {
        {2, SelectorShape::RampUp}, {3, SelectorShape::RampDown}, {4, SelectorShape::Triangle},
        {5, SelectorShape::Round},  {6, SelectorShape::Smooth},
    };
    for (const auto& [code, shape] : kShapes)
        if (is_integer(sh, code)) return shape;
    // Square is the fallback for a missing code and for those not in the table.
    return SelectorShape::Square;
}

model::RangeSelector selector_of(LottieReadContext& context, const Value* s) {
    const KeyTiming timing = context.timing();
    // The warning does not change the reading: start, end and offset below are still scaled as
    // percent.
    if (is_integer(find(s, "r"), 2)) add_import_warning(context, kCharacterRangeWarning);
    model::RangeSelector out;
    out.based_on = basis_of(find(s, "b"));
    // The factor 0.01 turns percent into a fraction, so 50 becomes 0.5. The last argument is
    // already in the scaled unit: 1 for "e" and "a" stands for 100 percent.
    out.start = lottie_number_prop(find(s, "s"), timing, 0.01, 0);
    out.end = lottie_number_prop(find(s, "e"), timing, 0.01, 1);
    out.offset = lottie_number_prop(find(s, "o"), timing, 0.01, 0);
    out.amount = lottie_number_prop(find(s, "a"), timing, 0.01, 1);
    out.shape = shape_of(find(s, "sh"));
    out.randomize = is_integer(find(s, "rn"), 1);
    return out;
}

model::Animator animator_of(LottieReadContext& context, const Value& element) {
    const KeyTiming timing = context.timing();
    model::Animator out;
    out.name = name_at(element, "nm", kMaxAnimatorNameChars);
    const Value* s = find(element, "s");
    // A missing or malformed "s" is passed on as null, so the animator still goes through
    // selector_of.
    out.selector = selector_of(context, s && s->is_object() ? s : nullptr);

    const Value* a = find(element, "a");
    // An element without an "a" object is kept, with its name and selector only.
    if (!a || !a->is_object()) return out;
    // Each property is set only when its key exists, so absent ones keep the state model::Animator
    // gives them. Inside "a" the key "s" is the scale, whereas on the element it is the selector.
    if (const Value* p = find(*a, "p")) out.position = lottie_vec2_prop(p, timing, 1, {0, 0});
    if (const Value* sc = find(*a, "s")) out.scale = lottie_vec2_prop(sc, timing, 0.01, {1, 1});
    if (const Value* r = find(*a, "r")) out.rotation = lottie_angle_prop(r, timing);
    if (const Value* o = find(*a, "o")) out.opacity = lottie_number_prop(o, timing, 0.01, 1);
    if (const Value* fc = find(*a, "fc")) out.fill = lottie_color_prop(fc, timing);
    if (const Value* t = find(*a, "t")) out.tracking = lottie_number_prop(t, timing, 1, 0);
    return out;
}

std::vector<model::Animator> animators_of(LottieReadContext& context, const Value* a) {
    std::vector<model::Animator> out;
    if (!a || !a->is_array()) return out;
    // The minimum keeps first() within the array. Elements past the limit are never read, so they
    // raise no warnings either.
    const std::span<const Value> elements = a->items().first(std::min(a->size(), model::kMaxTextAnimators));
    out.reserve(elements.size());
    for (const Value& element : elements) out.push_back(animator_of(context, element));
    return out;
}

}  // namespace

// Used for the first style and for the later keyframes, so both get the same length limit and line
// breaks. A missing or non-string "t" gives empty text.
std::string lottie_text_value(const Value& style) {
    const Value* t = find(style, "t");
    if (!t || !t->is_string()) return {};
    std::string text(platform::utf8_prefix(t->str(), model::kMaxTextChars));
    // Swaps one byte for one byte, so the text keeps its length after the cut. "a\rb" becomes two
    // lines, and "\r\n" would become two newlines.
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

std::optional<model::TextLayer> read_lottie_text(LottieReadContext& context, const Value* text) {
    const std::optional<std::span<const Value>> keys = document_keys(text);
    if (!keys) return std::nullopt;

    model::TextLayer out;
    // The dereference relies on document_keys having found "s" in the first keyframe.
    read_style(context, *find(keys->front(), "s"), out);
    out.keys = text_keys(*keys, context.timing());
    out.animators = animators_of(context, find(text, "a"));
    return out;
}

}  // namespace lottie
