// The text content: its text and text keys, style, stroke, path and animators with their
// range selectors.


#include "animation/param_read.hpp"
#include "model/enum_names.hpp"
#include "read/readers.hpp"

namespace model::doc_read {

namespace {

using animation::read_param;

// An optional parameter: null or absence gives none, and an array may end before it.
template <class T>
ReadStatus store_optional_param(std::optional<animation::Animated<T>>& dst, const Value& v, const ReadStyle& s) {
    // T is deduced from the destination, so the callers need not name the parameter's type. A
    // value that is present but malformed is still refused; only null turns into none.
    return store(dst, read_nullable(v, s, read_param<T>));
}

// The rows' order matters as well as their names, because the record may also be written as an
// array, whose elements have no keys. The same holds for the other ObjectOrArray tables below.
constexpr Field<TextKey> kTextKeyFields[] = {
    {"time", Absence::Required, into<&TextKey::time, read_f64>},
    {"text", Absence::Required, into<&TextKey::text, read_string>},
};
constexpr RecordShape<TextKey> kTextKey{"struct TextKey", Forms::ObjectOrArray, kTextKeyFields};

// A style needs only a family and a size. "leading" is read as an optional value, so having no
// leading stays distinct from a leading of some number.
constexpr Field<TextStyle> kTextStyleFields[] = {
    {"family", Absence::Required, into<&TextStyle::family, read_string>},
    {"weight", Absence::Default,
     [](const Value& v, TextStyle& t, const ReadStyle& s) {
         // The quoted "u16" is the type name handed to the reader for its refusals, while the
         // template argument sets the range: 65535 fits, 65536 does not.
         return store(t.weight, platform::json::read_unsigned<std::uint16_t>(v, "u16", s));
     }},
    {"italic", Absence::Default, into<&TextStyle::italic, read_bool>},
    {"size", Absence::Required, param_field<&TextStyle::size>},
    {"tracking", Absence::Default, param_field<&TextStyle::tracking>},
    {"leading", Absence::Default, into<&TextStyle::leading, animation::read_optional_value<double>>},
    {"align", Absence::Default, into<&TextStyle::align, word<TextAlign, kTextAlignNames>>},
    {"all_caps", Absence::Default, into<&TextStyle::all_caps, read_bool>},
};
constexpr RecordShape<TextStyle> kTextStyle{"struct TextStyle", Forms::ObjectOrArray,
                                            kTextStyleFields};

// A stroke must bring both its colour and its width. The stroke as a whole is optional, which is
// settled by the text content's "stroke" row and not here.
constexpr Field<TextStroke> kTextStrokeFields[] = {
    {"color", Absence::Required, param_field<&TextStroke::color>},
    {"width", Absence::Required, param_field<&TextStroke::width>},
    {"over_fill", Absence::Default, into<&TextStroke::over_fill, read_bool>},
};
constexpr RecordShape<TextStroke> kTextStroke{"struct TextStroke", Forms::ObjectOrArray,
                                              kTextStrokeFields};

constexpr Field<TextOnPath> kTextOnPathFields[] = {
    {"mask", Absence::Required,
     [](const Value& v, TextOnPath& t, const ReadStyle& s) {
         // The number is read as 64 bits whatever the platform, though refusals call it "usize".
         // Whether a mask with that index exists is not checked at this point.
         return store(t.mask, platform::json::read_unsigned<std::uint64_t>(v, "usize", s));
     }},
    {"offset", Absence::Default, param_field<&TextOnPath::offset>},
};
constexpr RecordShape<TextOnPath> kTextOnPath{"struct TextOnPath", Forms::ObjectOrArray,
                                              kTextOnPathFields};

// No key is required, so {} is a complete selector. Its parameters are plain ones, unlike the
// optional ones of an animator: a key left out keeps the member's default and not an empty state.
constexpr Field<RangeSelector> kRangeSelectorFields[] = {
    {"based_on", Absence::Default, into<&RangeSelector::based_on, word<SelectorBasis, kSelectorBasisNames>>},
    {"start", Absence::Default, param_field<&RangeSelector::start>},
    {"end", Absence::Default, param_field<&RangeSelector::end>},
    {"offset", Absence::Default, param_field<&RangeSelector::offset>},
    {"amount", Absence::Default, param_field<&RangeSelector::amount>},
    {"shape", Absence::Default, into<&RangeSelector::shape, word<SelectorShape, kSelectorShapeNames>>},
    {"randomize", Absence::Default, into<&RangeSelector::randomize, read_bool>},
    {"seed", Absence::Default, into<&RangeSelector::seed, read_u32>},
};
constexpr RecordShape<RangeSelector> kRangeSelector{"struct RangeSelector", Forms::ObjectOrArray,
                                                    kRangeSelectorFields};

// The seven properties from "position" to "blur" are optional parameters, so one that the animator
// doesn't set stays apart from one set to an ordinary value. The selector is not optional: without
// its key the animator keeps a default one.
constexpr Field<Animator> kAnimatorFields[] = {
    {"name", Absence::Default, into<&Animator::name, read_string>},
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
constexpr RecordShape<Animator> kAnimator{"struct Animator", Forms::ObjectOrArray, kAnimatorFields};

// This and the three functions after it bind a record shape to the plain form, a value and a
// style, that read_list and read_nullable call. The text style and the range selector are neither
// listed nor nullable, so their rows call read_whole directly.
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

// The least a text content can hold is "text", "fill" and a "style" with its "family" and "size".
// The string in "text" is needed even when "keys" are given. "stroke" and "path" accept null as
// none.
constexpr Field<TextLayer> kTextLayerFields[] = {
    {"text", Absence::Required, into<&TextLayer::text, read_string>},
    {"keys", Absence::Default,
     [](const Value& v, TextLayer& t, const ReadStyle& s) {
         return store(t.keys, platform::json::read_list(v, s, read_text_key));
     }},
    {"style", Absence::Required,
     [](const Value& v, TextLayer& t, const ReadStyle& s) { return store(t.style, read_whole(v, kTextStyle, s)); }},
    {"box_width", Absence::Default, into<&TextLayer::box_width, animation::read_optional_value<double>>},
    {"fill", Absence::Required, param_field<&TextLayer::fill>},
    {"stroke", Absence::Default,
     [](const Value& v, TextLayer& t, const ReadStyle& s) { return store(t.stroke, read_nullable(v, s, read_stroke)); }},
    {"animators", Absence::Default,
     [](const Value& v, TextLayer& t, const ReadStyle& s) {
         // Each element goes through read_animator with the same style, so a refusal deep in a
         // selector is worded like one at the top.
         return store(t.animators, platform::json::read_list(v, s, read_animator));
     }},
    {"path", Absence::Default,
     [](const Value& v, TextLayer& t, const ReadStyle& s) { return store(t.path, read_nullable(v, s, read_on_path)); }},
};
constexpr RecordShape<TextLayer> kTextLayer{"struct TextLayer", Forms::ObjectOrArray,
                                            kTextLayerFields};

}  // namespace

// The one way into the tables above from other files. It fixes the style as kParams, and each row
// hands that style on, so nested records need no choice of their own. The body is read with the
// tagged reader because it sits in the content object that also carries its kind; the records
// inside it have no tag and use read_whole.
Read<TextLayer> read_text_body(const Value& content) {
    return read_tagged_whole(content, kTextLayer, kParams);
}

}  // namespace model::doc_read
