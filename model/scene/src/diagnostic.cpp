/*
 * Turns scene records into text without changing them, working from the outermost record inwards.
 * A function starts a Record with the name and `ml`, chains the fields and takes the text from
 * `finish`. Plain values go in through `field`; animated values, digests and referenced
 * compositions are turned into text first and go in through `raw`. The two variants, of a source
 * and of a transition, are taken apart with std::visit. No state is kept between calls, so texts
 * can be asked for in any order.
 */
#include "model/scene/diagnostic.hpp"

#include "document_values_text.hpp"
#include "model/enum_names.hpp"
#include "model/vector/diagnostic.hpp"
#include "platform/overloaded.hpp"

namespace model::scene {

namespace {

using diagnostic_format::Record;

template <class T>
std::string optional_animated(const std::optional<animation::Animated<T>>& v, bool ml) {
    return v ? "Some(" + animated_text(*v, ml) + ")" : "None";
}

// The whole composition is written out in place, not just named, so one that is referenced twice
// appears twice. A null pointer reads "None".
std::string comp_ref_text(const std::shared_ptr<const Comp>& comp, bool ml) {
    return comp ? diagnostic_text(*comp, ml) : "None";
}

}  // namespace

// Takes no multiline flag and passes false on, so a digest has the same text in both modes.
std::string content_id_text(const ContentId& id) {
    return "ContentId(" + diagnostic_format::list_text(id, false) + ")";
}

// The flag is ignored because there are no fields to spread over lines: the value 7 reads
// "LayerId(7)".
std::string diagnostic_text(const LayerId& v, bool) { return fmt::format("LayerId({})", v.value); }

// All five parts are animated, so any of them may read as a constant, as "Track(3 keys)" or as a
// "Separate([...])" list. Key times and key values are not shown.
std::string diagnostic_text(const Transform& v, bool ml) {
    return Record("Transform", ml)
        .raw("anchor", animated_text(v.anchor, ml))
        .raw("position", animated_text(v.position, ml))
        .raw("scale", animated_text(v.scale, ml))
        .raw("rotation", animated_text(v.rotation, ml))
        .raw("opacity", animated_text(v.opacity, ml))
        .finish();
}

// All three settings are written whether or not `remap` is present, so the text shows what is
// stored and not which of them takes effect.
std::string diagnostic_text(const TimeMap& v, bool ml) {
    return Record("TimeMap", ml)
        .field("stretch", v.stretch)
        .raw("remap", optional_animated(v.remap, ml))
        .field("reversed", v.reversed)
        .finish();
}

std::string diagnostic_text(const TrackMatte& v, bool ml) {
    return Record("TrackMatte", ml).field("layer", v.layer).raw("mode", matte_mode_text(v.mode)).finish();
}

// Blend, masks and effects are document values whose texts come from the helpers beside this file,
// hence `raw`. Those helpers leave details out (an effect shows its kind and whether it is
// enabled), so two layers with equal texts need not be equal.
std::string diagnostic_text(const Layer& v, bool ml) {
    return Record("Layer", ml)
        .field("id", v.id)
        .field("name", v.name)
        .field("source", v.source)
        .field("transform", v.transform)
        .field("parent", v.parent)
        .field("in_point", v.in_point)
        .field("out_point", v.out_point)
        .field("start", v.start)
        .field("time", v.time)
        .raw("blend", blend_text(v.blend))
        .raw("masks", masks_text(v.masks, ml))
        .raw("effects", effects_text(v.effects, ml))
        .field("matte", v.matte)
        .field("adjustment", v.adjustment)
        .field("dizore_blur", v.dizore_blur)
        .field("visible", v.visible)
        .finish();
}

// The background is an optional plain colour, not an animated one, so optional_animated does not
// fit and the "Some(...)" is put together by hand in the same form.
std::string diagnostic_text(const Comp& v, bool ml) {
    return Record("Comp", ml)
        .field("width", v.width)
        .field("height", v.height)
        .field("frame_rate", v.frame_rate)
        .field("duration", v.duration)
        .raw("background", v.background ? "Some(" + constant_text(*v.background, ml) + ")" : "None")
        .raw("dizore_blur", dizore_blur_text(v.dizore_blur, ml))
        .field("layers", v.layers)
        .finish();
}

// The text is led by the name of the alternative, not of the type it holds: a `Pixels` reads as
// "Image" and a `ShapeSource` as "Shapes".
std::string diagnostic_text(const Source& v, bool ml) {
    // std::visit needs one return type from all cases, which is why bare names are wrapped in
    // std::string. An alternative added to the variant needs a case here.
    return std::visit(
        platform::Overloaded{
            [](const Source::None&) { return std::string("None"); },
            [&](const Source::Solid& s) {
                // A solid has no diagnostic_text overload of its own, so its record is built in
                // place.
                return Record("Solid", ml)
                    .field("width", s.width)
                    .field("height", s.height)
                    .raw("color", animated_text(s.color, ml))
                    .finish();
            },
            [&](const Pixels& p) { return diagnostic_format::wrapped("Image", p, ml); },
            [&](const std::shared_ptr<const FrameSource>& f) {
                // The frame source describes itself through its virtual function, which takes no
                // multiline flag; a null pointer reads "Video(None)".
                return "Video(" + (f ? f->diagnostic_text() : std::string("None")) + ")";
            },
            [&](const ShapeSource& s) { return diagnostic_format::wrapped("Shapes", s, ml); },
            [&](const platform::Box<TextSource>& t) { return diagnostic_format::wrapped("Text", *t, ml); },
            [&](const std::shared_ptr<const Comp>& c) { return "Comp(" + comp_ref_text(c, ml) + ")"; },
            [&](const platform::Box<TransitionSource>& t) { return diagnostic_format::wrapped("Transition", *t, ml); },
        },
        v.v);
}

// The count is taken from the sample vector, not worked out from the size. A 2 x 2 picture of four
// channels normally shows "<16 samples>", so another number there reveals samples that do not
// match the size.
std::string diagnostic_text(const pictures::FloatImage& v, bool ml) {
    return Record("Buffer", ml)
        .field("width", v.width)
        .field("height", v.height)
        .field("channels", v.channels)
        .raw("data", fmt::format("<{} samples>", v.samples.size()))
        .finish();
}

// A picture without a buffer still shows its identifier, with "None" as the buffer.
std::string diagnostic_text(const Pixels& v, bool ml) {
    return Record("Pixels", ml)
        .raw("id", content_id_text(v.id))
        .raw("buffer", v.buffer ? diagnostic_text(*v.buffer, ml) : "None")
        .finish();
}

std::string diagnostic_text(const ShapeSource& v, bool ml) {
    return Record("ShapeSource", ml)
        .raw("id", content_id_text(v.id))
        .field("doc", v.doc)
        .field("viewport", v.viewport)
        .finish();
}

// The names must stand in the order of the enum, since the look-up gets nothing but this list and
// the value.
std::string diagnostic_text(Align v, bool) {
    constexpr std::string_view names[] = {"Left", "Center", "Right"};
    return std::string(name_or_unknown(names, v));
}

std::string diagnostic_text(const TextStyle& v, bool ml) {
    return Record("TextStyle", ml)
        .field("family", v.family)
        .field("weight", v.weight)
        .field("italic", v.italic)
        .raw("size", animated_text(v.size, ml))
        .raw("tracking", animated_text(v.tracking, ml))
        .field("leading", v.leading)
        .field("align", v.align)
        .finish();
}

// Both parts can be animated, unlike the padding of a text box, which is a plain number and goes
// in through `field`.
std::string diagnostic_text(const TextOutline& v, bool ml) {
    return Record("TextOutline", ml)
        .raw("color", animated_text(v.color, ml))
        .raw("width", animated_text(v.width, ml))
        .finish();
}

std::string diagnostic_text(const TextBox& v, bool ml) {
    return Record("TextBox", ml).raw("color", animated_text(v.color, ml)).field("padding", v.padding).finish();
}

std::string diagnostic_text(const TextSource& v, bool ml) {
    return Record("TextSource", ml)
        .field("text", v.text)
        .field("style", v.style)
        .field("box_width", v.box_width)
        .raw("fill", animated_text(v.fill, ml))
        .field("outline", v.outline)
        .field("background", v.background)
        .raw("reveal", animated_text(v.reveal, ml))
        .finish();
}

// The order is that of the enum, as for Align; changing one means changing the other.
std::string diagnostic_text(Direction v, bool) {
    constexpr std::string_view names[] = {"Left", "Right", "Up", "Down"};
    return std::string(name_or_unknown(names, v));
}

// Kinds without data give their bare name, the others a record with their settings. The colour of
// a dip is constant, so it goes through constant_text and not animated_text.
std::string diagnostic_text(const Transition& v, bool ml) {
    using T = Transition;
    return std::visit(
        platform::Overloaded{
            [](const T::CrossDissolve&) { return std::string("CrossDissolve"); },
            [&](const T::DipToColor& t) {
                return Record("DipToColor", ml).raw("color", constant_text(t.color, ml)).finish();
            },
            [&](const T::Wipe& t) {
                return Record("Wipe", ml).field("angle", t.angle).field("feather", t.feather).finish();
            },
            [&](const T::Push& t) { return Record("Push", ml).field("direction", t.direction).finish(); },
            [&](const T::Slide& t) { return Record("Slide", ml).field("direction", t.direction).finish(); },
            [&](const T::Iris& t) { return Record("Iris", ml).field("feather", t.feather).finish(); },
            [](const T::Zoom&) { return std::string("Zoom"); },
        },
        v.v);
}

// Both compositions are written in full, so the text grows with everything nested in them; an end
// that is not set reads "None".
std::string diagnostic_text(const TransitionSource& v, bool ml) {
    return Record("TransitionSource", ml)
        .field("transition", v.transition)
        .raw("progress", animated_text(v.progress, ml))
        .raw("from", comp_ref_text(v.from, ml))
        .raw("to", comp_ref_text(v.to, ml))
        .finish();
}

}  // namespace model::scene
