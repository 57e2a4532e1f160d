// The text content: its text and text keys, style, stroke, path and animators with their
// range selectors.


#include "animation/param_read.hpp"
#include "model/enum_names.hpp"
#include "readers.hpp"

namespace model::doc_read {

namespace {

using animation::read_param;

// An optional parameter: null or absence gives none, and an array may end before it.
template <class T>
ReadStatus store_optional_param(std::optional<animation::Animated<T>>& dst, const Value& v, const ReadStyle& s) {
    return store(dst, read_nullable(v, s, read_param<T>));
}

constexpr Field<TextKey> kTextKeyFields[] = {
    {"time", Absence::Required,
     [](const Value& v, TextKey& k, const ReadStyle& s) { return store(k.time, read_f64(v, s)); }},
    {"text", Absence::Required,
     [](const Value& v, TextKey& k, const ReadStyle& s) { return store(k.text, read_string(v, s)); }},
};
constexpr RecordShape<TextKey> kTextKey{"struct TextKey", "struct TextKey with 2 elements", kTextKeyFields};

constexpr Field<TextStyle> kTextStyleFields[] = {
    {"family", Absence::Required,
     [](const Value& v, TextStyle& t, const ReadStyle& s) { return store(t.family, read_string(v, s)); }},
    {"weight", Absence::Default,
     [](const Value& v, TextStyle& t, const ReadStyle& s) {
         return store(t.weight, platform::json::read_unsigned<std::uint16_t>(v, "u16", s));
     }},
    {"italic", Absence::Default,
     [](const Value& v, TextStyle& t, const ReadStyle& s) { return store(t.italic, read_bool(v, s)); }},
    {"size", Absence::Required,
     [](const Value& v, TextStyle& t, const ReadStyle& s) { return store(t.size, read_param<double>(v, s)); }},
    {"tracking", Absence::Default,
     [](const Value& v, TextStyle& t, const ReadStyle& s) { return store(t.tracking, read_param<double>(v, s)); }},
    {"leading", Absence::Default,
     [](const Value& v, TextStyle& t, const ReadStyle& s) { return store(t.leading, read_nullable(v, s, read_f64)); }},
    {"align", Absence::Default,
     [](const Value& v, TextStyle& t, const ReadStyle& s) {
         return store(t.align, read_enum<TextAlign>(v, kTextAlignNames, s));
     }},
    {"all_caps", Absence::Default,
     [](const Value& v, TextStyle& t, const ReadStyle& s) { return store(t.all_caps, read_bool(v, s)); }},
};
constexpr RecordShape<TextStyle> kTextStyle{"struct TextStyle", "struct TextStyle with 8 elements",
                                            kTextStyleFields};

constexpr Field<TextStroke> kTextStrokeFields[] = {
    {"color", Absence::Required,
     [](const Value& v, TextStroke& t, const ReadStyle& s) { return store(t.color, read_param<Color>(v, s)); }},
    {"width", Absence::Required,
     [](const Value& v, TextStroke& t, const ReadStyle& s) { return store(t.width, read_param<double>(v, s)); }},
    {"over_fill", Absence::Default,
     [](const Value& v, TextStroke& t, const ReadStyle& s) { return store(t.over_fill, read_bool(v, s)); }},
};
constexpr RecordShape<TextStroke> kTextStroke{"struct TextStroke", "struct TextStroke with 3 elements",
                                              kTextStrokeFields};

constexpr Field<TextOnPath> kTextOnPathFields[] = {
    {"mask", Absence::Required,
     [](const Value& v, TextOnPath& t, const ReadStyle& s) {
         return store(t.mask, platform::json::read_unsigned<std::uint64_t>(v, "usize", s));
     }},
    {"offset", Absence::Default,
     [](const Value& v, TextOnPath& t, const ReadStyle& s) { return store(t.offset, read_param<double>(v, s)); }},
};
constexpr RecordShape<TextOnPath> kTextOnPath{"struct TextOnPath", "struct TextOnPath with 2 elements",
                                              kTextOnPathFields};

constexpr Field<RangeSelector> kRangeSelectorFields[] = {
    {"based_on", Absence::Default,
     [](const Value& v, RangeSelector& r, const ReadStyle& s) {
         return store(r.based_on, read_enum<SelectorBasis>(v, kSelectorBasisNames, s));
     }},
    {"start", Absence::Default,
     [](const Value& v, RangeSelector& r, const ReadStyle& s) { return store(r.start, read_param<double>(v, s)); }},
    {"end", Absence::Default,
     [](const Value& v, RangeSelector& r, const ReadStyle& s) { return store(r.end, read_param<double>(v, s)); }},
    {"offset", Absence::Default,
     [](const Value& v, RangeSelector& r, const ReadStyle& s) { return store(r.offset, read_param<double>(v, s)); }},
    {"amount", Absence::Default,
     [](const Value& v, RangeSelector& r, const ReadStyle& s) { return store(r.amount, read_param<double>(v, s)); }},
    {"shape", Absence::Default,
     [](const Value& v, RangeSelector& r, const ReadStyle& s) {
         return store(r.shape, read_enum<SelectorShape>(v, kSelectorShapeNames, s));
     }},
    {"randomize", Absence::Default,
     [](const Value& v, RangeSelector& r, const ReadStyle& s) { return store(r.randomize, read_bool(v, s)); }},
    {"seed", Absence::Default,
     [](const Value& v, RangeSelector& r, const ReadStyle& s) { return store(r.seed, read_u32(v, s)); }},
};
constexpr RecordShape<RangeSelector> kRangeSelector{"struct RangeSelector", "struct RangeSelector with 8 elements",
                                                    kRangeSelectorFields};

constexpr Field<Animator> kAnimatorFields[] = {
    {"name", Absence::Default,
     [](const Value& v, Animator& a, const ReadStyle& s) { return store(a.name, read_string(v, s)); }},
    {"selector", Absence::Default,
     [](const Value& v, Animator& a, const ReadStyle& s) { return store(a.selector, read_whole(v, kRangeSelector, s)); }},
    {"position", Absence::Default,
     [](const Value& v, Animator& a, const ReadStyle& s) { return store_optional_param(a.position, v, s); }},
    {"scale", Absence::Default,
     [](const Value& v, Animator& a, const ReadStyle& s) { return store_optional_param(a.scale, v, s); }},
    {"rotation", Absence::Default,
     [](const Value& v, Animator& a, const ReadStyle& s) { return store_optional_param(a.rotation, v, s); }},
    {"opacity", Absence::Default,
     [](const Value& v, Animator& a, const ReadStyle& s) { return store_optional_param(a.opacity, v, s); }},
    {"fill", Absence::Default,
     [](const Value& v, Animator& a, const ReadStyle& s) { return store_optional_param(a.fill, v, s); }},
    {"tracking", Absence::Default,
     [](const Value& v, Animator& a, const ReadStyle& s) { return store_optional_param(a.tracking, v, s); }},
    {"blur", Absence::Default,
     [](const Value& v, Animator& a, const ReadStyle& s) { return store_optional_param(a.blur, v, s); }},
};
constexpr RecordShape<Animator> kAnimator{"struct Animator", "struct Animator with 9 elements", kAnimatorFields};

Read<TextKey> read_text_key(const Value& v, const ReadStyle& s) {
    return read_whole(v, kTextKey, s);
}

Read<TextStroke> read_stroke(const Value& v, const ReadStyle& s) {
    return read_whole(v, kTextStroke, s);
}

Read<TextOnPath> read_on_path(const Value& v, const ReadStyle& s) {
    return read_whole(v, kTextOnPath, s);
}

Read<Animator> read_animator(const Value& v, const ReadStyle& s) {
    return read_whole(v, kAnimator, s);
}

constexpr Field<TextLayer> kTextLayerFields[] = {
    {"text", Absence::Required,
     [](const Value& v, TextLayer& t, const ReadStyle& s) { return store(t.text, read_string(v, s)); }},
    {"keys", Absence::Default,
     [](const Value& v, TextLayer& t, const ReadStyle& s) {
         return store(t.keys, platform::json::read_list(v, s, read_text_key));
     }},
    {"style", Absence::Required,
     [](const Value& v, TextLayer& t, const ReadStyle& s) { return store(t.style, read_whole(v, kTextStyle, s)); }},
    {"box_width", Absence::Default,
     [](const Value& v, TextLayer& t, const ReadStyle& s) { return store(t.box_width, read_nullable(v, s, read_f64)); }},
    {"fill", Absence::Required,
     [](const Value& v, TextLayer& t, const ReadStyle& s) { return store(t.fill, read_param<Color>(v, s)); }},
    {"stroke", Absence::Default,
     [](const Value& v, TextLayer& t, const ReadStyle& s) { return store(t.stroke, read_nullable(v, s, read_stroke)); }},
    {"animators", Absence::Default,
     [](const Value& v, TextLayer& t, const ReadStyle& s) {
         return store(t.animators, platform::json::read_list(v, s, read_animator));
     }},
    {"path", Absence::Default,
     [](const Value& v, TextLayer& t, const ReadStyle& s) { return store(t.path, read_nullable(v, s, read_on_path)); }},
};
constexpr RecordShape<TextLayer> kTextLayer{"struct TextLayer", "struct TextLayer with 8 elements",
                                            kTextLayerFields};

}  // namespace

Read<TextLayer> read_text_body(const Value& content) {
    return read_tagged_whole(content, kTextLayer, kParams);
}

}  // namespace model::doc_read
