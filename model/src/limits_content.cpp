/*
 * Checks what a layer contains: that the files and compositions it names exist, and that its
 * values are usable. References are looked up in the index, while values are read from the layer
 * alone. Shapes are walked twice, first for counts, depth and plain numbers, then for animated
 * values. The second walk finds animated values through the records' field lists, recursing
 * through nested records, lists, optionals and variants, and keeps the first failure.
 */
#include <optional>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "fields/content_fields.hpp"
#include "limits_detail.hpp"
#include "platform/overloaded.hpp"

namespace model::limits {

namespace {

// The top list has depth 0 and each group adds one, so 32 nested groups pass and a 33rd is
// refused, even when it is empty.
constexpr std::size_t kMaxGroupDepth = 32;

constexpr std::string_view kShapeNumber = "a shape item is not a usable number";

// The stop count, then the plain stop offsets (written as null when not finite).
Status check_paint(const Paint& paint) {
    const auto* gradient = std::get_if<Gradient>(&paint);
    // A paint that is not a gradient has no stops, so there is nothing to count or test here.
    if (!gradient) return ok();
    if (auto s = within_limit(gradient->stops.size(), kGradientStops); !s) return s;
    for (const Stop& stop : gradient->stops) {
        if (!finite(stop.offset)) return invalid(std::string(kShapeNumber));
    }
    return ok();
}

// Walks a shape's tree of groups. The item count belongs to the walk, not to one list, so the
// limit covers the items of the whole shape, groups included.
struct ShapeWalk {
    std::size_t items = 0;

    Status list(const std::vector<ShapeItem>& list, std::size_t depth) {
        if (depth > kMaxGroupDepth) return too_large("shape groups are nested too deeply");
        for (const ShapeItem& item : list) {
            // Counted before the test, so the current item is part of the total being compared.
            if (auto s = within_limit(++items, kShapeItems); !s) return s;
            // Picks the item overload for the kind held; a group's overload calls list again,
            // which makes the walk recursive.
            if (auto s = std::visit([&](const auto& kind) { return this->item(kind, depth); }, item.v); !s) return s;
        }
        return ok();
    }

    Status item(const Group& group, std::size_t depth) { return list(group.items, depth + 1); }
    Status item(const FillItem& fill, std::size_t) { return check_paint(fill.paint); }
    Status item(const StrokeItem& stroke, std::size_t) {
        if (auto s = within_limit(stroke.dashes.size(), kDashes); !s) return s;
        if (auto s = check_paint(stroke.paint); !s) return s;
        if (!finite(stroke.miter_limit)) return invalid(std::string(kShapeNumber));
        return ok();
    }
    Status item(const shape::Offset& offset, std::size_t) {
        if (!finite(offset.miter_limit)) return invalid(std::string(kShapeNumber));
        return ok();
    }
    // Kinds without an overload of their own pass here, so a new kind that carries plain numbers
    // or lists needs one above.
    Status item(const auto&, std::size_t) { return ok(); }
};

// Holds for records that fields_of accepts by pointer. It decides whether ValueWalk goes into a
// record or passes it by.
template <class R>
concept Listed = requires(const R* r) { fields_of(r); };

// The value check of every animated value a record holds, in the order of its field list:
// those of nested records, present optional fields, lists and the alternative a union
// holds included. Plain numbers are the other checks' business.
struct ValueWalk {
    // Keeps the first failure: once it is set, later values are no longer checked and cannot
    // overwrite it.
    Status status = ok();

    template <class T>
    void value(const animation::Animated<T>& v) {
        if (status) status = check_value(v);
    }
    template <class T>
    void value(const std::optional<T>& v) {
        if (v) value(*v);
    }
    template <class T>
    void value(const std::vector<T>& list) {
        // Testing status as well ends the loop at the first bad element instead of running through
        // the rest of the list.
        for (std::size_t i = 0; i < list.size() && status; ++i) value(list[i]);
    }
    template <class... A>
    void value(const std::variant<A...>& v) {
        std::visit([&](const auto& alternative) { value(alternative); }, v);
    }
    // Unwraps the item to its variant. For a group this leads on to its field list and from there
    // to its own items.
    void value(const ShapeItem& item) { value(item.v); }
    // Being constrained, this overload wins over the catch-all below for a record with a field
    // list.
    template <Listed R>
    void value(const R& record) {
        each_field(record, [&](const auto&, const auto& field) { value(field); });
    }
    // Strings, plain numbers and records without a field list end here unchecked. A record that
    // gains animated values needs a field list to be reached.
    void value(const auto&) {}
};

template <class T>
Status check_values(const T& record) {
    ValueWalk walk;
    walk.value(record);
    return walk.status;
}

// The counts and plain numbers of every item first, then the items' animated values.
Status check_shape(const content::Shape& shape) {
    // The order matters: this walk bounds the nesting and the item count, and the value walk after
    // it recurses through the same groups with no limit of its own.
    if (auto s = ShapeWalk{}.list(shape.items, 0); !s) return s;
    return check_values(shape.items);
}

Status check_text(const TextLayer& text, const Layer& layer) {
    bool too_long = text_too_long(text.text);
    // The base text and the text of each key are held to the same limit; the loop stops at the
    // first one that breaks it.
    for (std::size_t i = 0; i < text.keys.size() && !too_long; ++i) too_long = text_too_long(text.keys[i].text);
    if (too_long) return too_large("a text is too long");
    if (auto s = within_limit(text.keys.size(), kTextKeys); !s) return s;
    if (auto s = within_limit(text.animators.size(), kAnimators); !s) return s;
    if (platform::utf8_count(text.style.family) > kMaxNameLength) return too_large("a name is too long");
    // Plain numbers, written as null when not finite.
    if (text.box_width && !finite(*text.box_width)) return invalid("a text box width is not a usable number");
    if (text.style.leading && !finite(*text.style.leading)) return invalid("a text leading is not a usable number");
    for (const TextKey& key : text.keys) {
        if (!finite(key.time)) return invalid("a text key time is not a usable number");
    }
    if (auto s = check_value(text.style.size); !s) return s;
    if (auto s = check_value(text.style.tracking); !s) return s;
    if (auto s = check_value(text.fill); !s) return s;
    if (text.path) {
        // The mask is a position in this layer's own list, so it must be below the size: with two
        // masks, 0 and 1 pass and 2 is refused.
        if (text.path->mask >= layer.masks.size()) {
            return invalid(fmt::format("layer {} sets its text along a mask that is not there", layer.id));
        }
        if (auto s = check_value(text.path->offset); !s) return s;
    }
    // The stroke and the animators go through the field-list walk, unlike the size, tracking, fill
    // and path offset, which are named one by one above.
    if (auto s = check_values(text.stroke); !s) return s;
    return check_values(text.animators);
}

}  // namespace

// The index must already hold the ids of the project's files and compositions, or valid references
// would be refused.
Status check_content_refs(const Layer& layer, const Index& index) {
    // Shared by images and videos; sound has its own branch for its own message. The return type
    // is spelled out because invalid and ok return different types.
    const auto footage = [&](std::uint64_t asset) -> Status {
        if (!index.assets.contains(asset)) return invalid("a layer uses footage that is not in the project");
        return ok();
    };
    // Content that names no file or composition falls to the generic last branch and passes.
    return std::visit(platform::Overloaded{
                          [&](const content::Image& image) { return footage(image.asset); },
                          [&](const content::Video& video) { return footage(video.asset); },
                          [&](const content::Audio& audio) -> Status {
                              if (!index.assets.contains(audio.asset)) {
                                  return invalid("a layer uses sound that is not in the project");
                              }
                              return ok();
                          },
                          [&](const content::Precomp& precomp) -> Status {
                              if (!index.comps.contains(precomp.comp)) {
                                  return invalid("a layer uses a composition that is not in the project");
                              }
                              return ok();
                          },
                          [](const auto&) { return ok(); },
                      },
                      layer.content);
}

Status check_content_values(const Layer& layer) {
    return std::visit(platform::Overloaded{
                          [](const content::Solid& solid) -> Status {
                              // Both sides must lie between 1 and kMaxSolidSide, ends included.
                              if (solid.width < 1 || solid.width > kMaxSolidSide || solid.height < 1 ||
                                  solid.height > kMaxSolidSide) {
                                  return too_large("a solid is too large");
                              }
                              return check_value(solid.color);
                          },
                          [](const content::Audio& audio) { return check_value(audio.level); },
                          [](const content::Shape& shape) { return check_shape(shape); },
                          [&](const TextLayer& text) { return check_text(text, layer); },
                          [](const Camera& camera) { return check_values(camera); },
                          [](const Light& light) { return check_values(light); },
                          [](const auto&) { return ok(); },
                      },
                      layer.content);
}

}  // namespace model::limits
