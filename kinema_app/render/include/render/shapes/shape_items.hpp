#pragma once
// The walk over a shape layer's items: geometry adds paths to one path table, fills and
// strokes record which of the paths met so far they paint, groups transform what their
// items made, and modifiers and repeaters rewrite the paths and paints before them.
//
// Paints hold path indices, so a modifier that rewrites a path in place changes what
// every paint referring to it draws. Runs on the evaluating thread; nothing is shared.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "animation/path_builders.hpp"
#include "animation/values.hpp"
#include "model/shape.hpp"
#include "model/vector/paint.hpp"
#include "render/shapes/shape_paths.hpp"

namespace render {

// Lists nested deeper than this evaluate to nothing.
inline constexpr unsigned kMaxShapeDepth = 32;

struct FillStyle {
    model::vector::Paint paint;
    model::vector::FillRule rule = model::vector::FillRule::NonZero;
};

// A paint's paths: the first `count` entries of a pending list, shared rather than copied.
class PathRefs {
public:
    PathRefs() = default;
    PathRefs(std::shared_ptr<const std::vector<std::size_t>> list, std::size_t count)
        : list_(std::move(list)), count_(count) {}
    explicit PathRefs(std::vector<std::size_t> indices)
        : list_(std::make_shared<const std::vector<std::size_t>>(std::move(indices))), count_(list_->size()) {}

    const std::size_t* begin() const { return list_ ? list_->data() : nullptr; }
    const std::size_t* end() const { return begin() + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Whether both name the same entries of the same list.
    bool same_as(const PathRefs& other) const { return list_ == other.list_ && count_ == other.count_; }

    friend bool operator==(const PathRefs& refs, const std::vector<std::size_t>& indices) {
        return std::equal(refs.begin(), refs.end(), indices.begin(), indices.end());
    }

private:
    std::shared_ptr<const std::vector<std::size_t>> list_;
    std::size_t count_ = 0;
};

// Path indices in the order the paths arose. Entries are only ever appended, so a paint
// keeps the list as it stood through a shared prefix. Copies are independent.
class PendingPaths {
public:
    PendingPaths() = default;
    PendingPaths(const PendingPaths& other)
        : list_(other.list_ ? std::make_shared<std::vector<std::size_t>>(*other.list_) : nullptr) {}
    PendingPaths& operator=(const PendingPaths& other) {
        if (this != &other) *this = PendingPaths(other);
        return *this;
    }
    PendingPaths(PendingPaths&&) noexcept = default;
    PendingPaths& operator=(PendingPaths&&) noexcept = default;
    ~PendingPaths() = default;

    void push_back(std::size_t index) { own().push_back(index); }
    void append(const PendingPaths& other) { own().insert(own().end(), other.begin(), other.end()); }

    const std::size_t* begin() const { return list_ ? list_->data() : nullptr; }
    const std::size_t* end() const { return begin() + size(); }
    std::size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }
    std::size_t operator[](std::size_t i) const { return (*list_)[i]; }
    std::size_t back() const { return list_->back(); }
    // The entries so far, as a paint keeps them.
    PathRefs snapshot() const { return PathRefs(list_, size()); }

    friend bool operator==(const PendingPaths& pending, const std::vector<std::size_t>& indices) {
        return std::equal(pending.begin(), pending.end(), indices.begin(), indices.end());
    }

private:
    std::vector<std::size_t>& own() {
        if (!list_) list_ = std::make_shared<std::vector<std::size_t>>();
        return *list_;
    }

    std::shared_ptr<std::vector<std::size_t>> list_;
};

// One painted set of paths. The paths are already transformed in the table; `transform`
// is kept for the paint and for scaling stroke widths.
struct ShapePaint {
    std::variant<FillStyle, model::vector::Stroke> style;
    PathRefs paths;
    double opacity = 1;
    Affine transform;
};

// What one list of items hands on: the paths it made (pending, in order) and its paints,
// topmost first.
struct ShapeGroupResult {
    PendingPaths paths;
    std::vector<ShapePaint> paints;
};

// The most elements one path, and all paths of one layer together, may hold; rewrites
// that would go beyond them leave the path as it was.
inline constexpr std::size_t kMaxPathElements = std::size_t{1} << 18;
inline constexpr std::size_t kMaxLayerElements = std::size_t{1} << 21;

// The state of one evaluation, shared by every nesting level. Indices into `paths` stay
// valid while it runs.
struct ShapeEval {
    std::vector<Path> paths;
    std::size_t elements = 0;  // held by `paths` together
    double time = 0;  // layer time at which every animated field is sampled
};

// Appends `path` to the table and its index to `indices` unless the table is full, the
// element limits would be passed, or the path (when it has elements) reaches beyond the
// coordinate limit; true when added.
bool admit_path(ShapeEval& eval, Path path, PendingPaths& indices);

// Whether a rewrite of `elements` elements may replace the path at `index`.
bool fits_in_place(const ShapeEval& eval, std::size_t index, std::size_t elements);
// Puts `path` in place of the one at `index` when it fits; true when replaced.
bool replace_path(ShapeEval& eval, std::size_t index, Path&& path);

ShapeGroupResult evaluate_shape_items(ShapeEval& eval, std::span<const model::ShapeItem> items, unsigned depth);

// Straight lines where both tangents of a side are zero, cubics elsewhere; a closed list
// ends with the side back to its first vertex and a close.
using animation::path_from_vertices;

// The paint as drawn under `m`: a gradient's own transform is put after `m`.
model::vector::Paint paint_with_transform(const model::vector::Paint& paint, const Affine& m);

}  // namespace render
