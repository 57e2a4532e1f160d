#pragma once
// The vector document: pages, a tree of nodes, reusable node lists, pattern tiles and
// embedded pictures. Nodes and the other heavy records are shared by atomic reference
// count and never changed while shared; an edit first makes a private copy.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/extra.hpp"
#include "model/vector/geometry.hpp"
#include "model/vector/paint.hpp"
#include "model/vector/shape_geometry.hpp"
#include "model/vector/text.hpp"
#include "model/vector/values.hpp"

namespace model::vector {

struct Node;

// Shared handles. A node is modified in place only while its handle is the sole owner,
// so nodes are made as mutable objects (`std::make_shared<Node>`), never as const ones.
using NodeRef = std::shared_ptr<const Node>;
using NodeList = std::vector<NodeRef>;

// The label colour of a new layer.
inline constexpr Color kLayerColor{0.31f, 0.5f, 1.0f, 1.0f};

struct Layer {
    NodeList children;
    Color color = kLayerColor;  // a label only; drawing does not use it
    bool template_ = false;  // a guide layer
};

// Either flag draws the children into a compositing layer of their own.
struct Group {
    NodeList children;
    bool isolated = false;
    bool knockout = false;
};

struct PathObject {
    BezierPath path;
    Appearance appearance;
    FillRule fill_rule = FillRule::NonZero;
};

// Fills of a shape always use the non-zero rule.
struct ShapeObject {
    ShapeGeometry shape;
    Appearance appearance;
};

struct ImageSource {
    // A file outside the document, with an optional copy of its bytes in `assets`.
    struct Linked {
        std::string path;
        std::optional<AssetId> cached;
    };
    struct Embedded {
        AssetId asset;
    };
    std::variant<Linked, Embedded> v;
};

struct ImageObject {
    ImageSource source;
    Rect rect;  // where the picture is placed
    std::uint32_t pixel_width = 0;
    std::uint32_t pixel_height = 0;
};

struct ClipGroup {
    NodeRef clip;  // the node whose outline clips
    NodeList children;
};

// Draws the children of a symbol under the instance node's own settings.
struct Instance {
    SymbolId symbol = 0;
};

// Alternatives in order: Layer, Group, Path, Shape, Text, Image, Clip, Instance.
using NodeKind = std::variant<Layer, Group, PathObject, ShapeObject, TextObject, ImageObject, ClipGroup, Instance>;

// A luminance mask (0.2126 red + 0.7152 green + 0.0722 blue of the mask node's drawing).
struct OpacityMask {
    NodeRef node;
    bool clip = false;  // true: the mask starts closed instead of open
    bool invert = false;
};

struct Node {
    NodeId id = 0;
    std::string name;
    std::string note;
    bool visible = true;  // false: nothing of the node or below it is drawn
    bool locked = false;  // editing only; drawing ignores it
    Affine transform;  // own coordinates into the parent's
    float opacity = 1;
    MixMode blend = MixMode::Normal;
    std::optional<OpacityMask> mask;
    NodeKind kind;
    Extra extra;
};

struct Artboard {
    std::string name;
    Rect rect;
    std::optional<Color> background;
};

struct Symbol {
    SymbolId id = 0;
    std::string name;
    NodeList children;
};

struct PatternDef {
    PatternId id = 0;
    std::string name;
    Rect tile;  // in the pattern's own coordinates
    NodeList children;
};

struct Asset {
    std::string mime;
    std::shared_ptr<const std::vector<std::uint8_t>> data = std::make_shared<const std::vector<std::uint8_t>>();
};

struct Document {
    std::uint32_t version = 1;
    std::vector<Artboard> artboards;
    NodeList layers;  // drawing order: later entries over earlier ones
    std::vector<std::shared_ptr<const Symbol>> symbols;
    std::vector<std::shared_ptr<const PatternDef>> patterns;
    std::map<AssetId, std::shared_ptr<const Asset>> assets;
    std::uint64_t next_id = 1;  // the id of the next new node; only grows
    Extra extra;

    // One artboard "1" of 612 by 792, one empty layer "Layer 1" with id 1, `next_id` 2.
    static Document new_();

    // Appends `node` to the children of the first top-level node, making that node
    // private first when it is shared. With no top-level node, a new "Layer 1" with
    // id `next_id` is made for it; when the first node cannot hold children, `node` is
    // dropped.
    void add_node(Node node);
};

}  // namespace model::vector
