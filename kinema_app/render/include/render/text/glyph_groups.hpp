#pragma once
// Glyph outlines grouped by blur into vector documents: one document of filled (and
// optionally stroked) outlines per distinct group key, smallest key first.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/vector/document.hpp"
#include "platform/geometry/path.hpp"

namespace render {

struct GlyphOutline {
    platform::geometry::Path elements;
    model::vector::Color fill;
    std::int64_t key = 0;  // the blur times 2, rounded
};

enum class OutlinePosition : std::uint8_t { UnderFill = 0, OverFill = 1, None = 2 };

struct OutlineStyle {
    double r = 0, g = 0, b = 0, a = 1;
    double width = 0;
    OutlinePosition position = OutlinePosition::None;
};

struct GlyphGroupScene {
    std::shared_ptr<const model::vector::Document> document;
    platform::geometry::Rect bounds;  // whole pixels, one beyond the drawn outlines
    double value = 0;  // the group key × 0.5
};

// Steps through the sorted, distinct keys of the outlines; a key whose outlines have no
// finite bounds is passed over.
class GlyphGroupScenes {
public:
    GlyphGroupScenes(std::vector<GlyphOutline> outlines, const OutlineStyle& style);

    // The next group, or none at the end.
    std::optional<GlyphGroupScene> glyph_group_scene();

private:
    std::vector<GlyphOutline> outlines_;  // by key, each key's outlines in their order
    std::size_t next_ = 0;  // the first outline of the next group
    OutlineStyle style_;
};

}  // namespace render
