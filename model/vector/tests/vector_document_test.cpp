/*
 * Checks how a new document is set up and how add_node changes it. Nodes are held through shared
 * handles, so much of this concerns ownership: a layer with one holder is changed in place, while
 * a layer held elsewhere is copied first and its children stay shared. Other tests cover the layer
 * made when none is there, first nodes that cannot hold children, and the release of nodes with
 * their last holder.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/vector/document.hpp"

namespace {

using namespace model::vector;

// The caller gives the id, because add_node stores the node with the id it has.
Node path_node(NodeId id) {
    Node n;
    n.id = id;
    n.kind = PathObject{BezierPath{{MoveTo{{0, 0}}, LineTo{{1, 1}}}}, {}, FillRule::NonZero};
    return n;
}

// std::get throws if the node is of another kind, which fails the test. The reference lies inside
// the node and lasts no longer than the node does.
const Layer& layer_of(const NodeRef& node) { return std::get<Layer>(node->kind); }

TEST(VectorDocument, NewHoldsOnePageAndOneEmptyLayer) {
    const Document doc = Document::new_();
    EXPECT_EQ(doc.version, 1u);
    ASSERT_EQ(doc.artboards.size(), 1u);
    EXPECT_EQ(doc.artboards[0].name, "1");
    // The extra parentheses keep the commas between the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(doc.artboards[0].rect, (Rect{0, 0, 612, 792}));
    EXPECT_FALSE(doc.artboards[0].background);
    ASSERT_EQ(doc.layers.size(), 1u);
    const Node& layer = *doc.layers[0];
    EXPECT_EQ(layer.id, 1u);
    EXPECT_EQ(layer.name, "Layer 1");
    EXPECT_TRUE(layer.note.empty());
    EXPECT_TRUE(layer.visible);
    EXPECT_FALSE(layer.locked);
    EXPECT_EQ(layer.transform, Affine{});
    EXPECT_EQ(layer.opacity, 1.0f);
    EXPECT_EQ(layer.blend, MixMode::Normal);
    EXPECT_FALSE(layer.mask);
    EXPECT_TRUE(layer.extra.entries.empty());
    EXPECT_TRUE(layer_of(doc.layers[0]).children.empty());
    EXPECT_EQ(layer_of(doc.layers[0]).color, (Color{0.31f, 0.5f, 1.0f, 1.0f}));
    EXPECT_FALSE(layer_of(doc.layers[0]).template_);
    EXPECT_TRUE(doc.symbols.empty() && doc.patterns.empty() && doc.assets.empty());
    EXPECT_EQ(doc.next_id, 2u);
}

TEST(VectorDocument, AddNodeAppendsToTheFirstLayerAndTakesNoId) {
    Document doc = Document::new_();
    doc.add_node(path_node(2));
    doc.add_node(path_node(3));
    // Nodes 2 and 3 went in, yet the counter still stands at 2: it moves just when add_node has to
    // make a layer itself.
    EXPECT_EQ(doc.next_id, 2u);
    const auto& children = layer_of(doc.layers[0]).children;
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->id, 2u);
    EXPECT_EQ(children[1]->id, 3u);
}

// No layers, or an empty handle where the first layer stands.
TEST(VectorDocument, AddNodeWithoutAFirstLayerMakesLayerOneFromNextId) {
    for (const bool empty_handle : {false, true}) {
        SCOPED_TRACE(empty_handle ? "empty handle" : "no layers");
        Document doc = Document::new_();
        doc.layers.clear();
        if (empty_handle) doc.layers.push_back(nullptr);
        // The new layer takes 7 and leaves the counter at 8, while the added node keeps its own
        // id, 6. Both starting states must end the same way, with one layer: the empty handle is
        // replaced, not kept beside a new one.
        doc.next_id = 7;
        doc.add_node(path_node(6));
        ASSERT_EQ(doc.layers.size(), 1u);
        EXPECT_EQ(doc.layers[0]->id, 7u);
        EXPECT_EQ(doc.layers[0]->name, "Layer 1");
        EXPECT_EQ(layer_of(doc.layers[0]).color, kLayerColor);
        EXPECT_EQ(doc.next_id, 8u);
        ASSERT_EQ(layer_of(doc.layers[0]).children.size(), 1u);
        EXPECT_EQ(layer_of(doc.layers[0]).children[0]->id, 6u);
    }
}

// A first node of a kind without children stays first: the added node is dropped without an error,
// and no layer is made for it.
TEST(VectorDocument, AddNodeFillsGroupsAndClipsAndDropsWhatOthersCannotHold) {
    struct Case {
        const char* kind;
        NodeKind first;
        bool holds;
    };
    const Case cases[] = {
        {"group", Group{}, true},         {"clip", ClipGroup{}, true},   {"path", PathObject{}, false},
        {"shape", ShapeObject{}, false},  {"text", TextObject{}, false}, {"image", ImageObject{}, false},
        {"instance", Instance{4}, false},
    };
    for (const Case& c : cases) {
        Document doc = Document::new_();
        auto first = std::make_shared<Node>();
        first->id = 1;
        first->kind = c.first;
        // `first` still holds the node as well, so add_node works on a copy. That is why the
        // result is read through the document below and not through `first`.
        doc.layers = {first};
        doc.add_node(path_node(2));
        const NodeKind& kind = doc.layers[0]->kind;
        // Stays 0 for kinds that have no child list, which is the expected count for them.
        std::size_t children = 0;
        if (auto* g = std::get_if<Group>(&kind)) children = g->children.size();
        if (auto* k = std::get_if<ClipGroup>(&kind)) children = k->children.size();
        EXPECT_EQ(children, c.holds ? 1u : 0u) << c.kind;
        EXPECT_EQ(doc.layers.size(), 1u) << c.kind;
        EXPECT_EQ(doc.next_id, 2u) << c.kind;
    }
}

TEST(VectorDocument, AddNodeNeverChangesALayerThatIsHeldElsewhere) {
    Document doc = Document::new_();
    doc.add_node(path_node(2));
    const Document earlier = doc;  // shares the layer node
    // The layer now has three holders: the document, its copy and this handle.
    const NodeRef cached = doc.layers[0];

    // The count is not one, so the document swaps in a copy of the layer and appends there; the
    // other two holders still see one child.
    doc.add_node(path_node(3));
    EXPECT_EQ(layer_of(cached).children.size(), 1u);
    EXPECT_EQ(layer_of(earlier.layers[0]).children.size(), 1u);
    EXPECT_EQ(layer_of(doc.layers[0]).children.size(), 2u);
    EXPECT_NE(doc.layers[0], cached);
    // The untouched children stay shared between the copies.
    EXPECT_EQ(layer_of(doc.layers[0]).children[0], layer_of(cached).children[0]);
}

TEST(VectorDocument, AddNodeChangesASoleLayerInPlace) {
    Document doc = Document::new_();
    // A raw pointer does not add to the use count, so the document remains the sole owner; a
    // NodeRef here would force a copy and defeat the check.
    const Node* before = doc.layers[0].get();
    doc.add_node(path_node(2));
    EXPECT_EQ(doc.layers[0].get(), before);
}

TEST(VectorDocument, ReleasingTheLastHolderReleasesWhatNobodyElseShares) {
    // Weak handles watch the nodes without keeping them alive; `kept` is the one strong handle
    // that outlives the document.
    std::weak_ptr<const Node> layer, only_here;
    NodeRef kept;
    {
        Document doc = Document::new_();
        doc.add_node(path_node(2));
        doc.add_node(path_node(3));
        layer = doc.layers[0];
        only_here = layer_of(doc.layers[0]).children[0];
        kept = layer_of(doc.layers[0]).children[1];
    }
    // With the document gone the layer goes too, and with it the layer's hold on both children.
    // The first child has no other holder and is released; the second survives through `kept`.
    EXPECT_TRUE(layer.expired());
    EXPECT_TRUE(only_here.expired());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->id, 3u);
}

}  // namespace
