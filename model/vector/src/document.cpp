#include "model/vector/document.hpp"

#include <utility>

namespace model::vector {

namespace {

NodeRef new_layer_node(NodeId id) {
    auto node = std::make_shared<Node>();
    node->id = id;
    node->name = "Layer 1";
    node->kind = Layer{};
    return node;
}

NodeList* children_of(Node& node) {
    if (auto* layer = std::get_if<Layer>(&node.kind)) return &layer->children;
    if (auto* group = std::get_if<Group>(&node.kind)) return &group->children;
    if (auto* clip = std::get_if<ClipGroup>(&node.kind)) return &clip->children;
    return nullptr;
}

}  // namespace

Document Document::new_() {
    Document doc;
    doc.artboards.push_back(Artboard{"1", Rect{0, 0, 612, 792}, std::nullopt});
    doc.layers.push_back(new_layer_node(1));
    doc.next_id = 2;
    return doc;
}

void Document::add_node(Node node) {
    if (layers.empty()) layers.push_back(new_layer_node(next_id++));

    NodeRef& first = layers.front();
    // An empty handle holds nothing to keep: a new layer takes its place.
    if (!first) first = new_layer_node(next_id++);
    // A sole owner may change the node in place (nodes are never made const); any other
    // holder keeps the node it took and this document gets a copy.
    if (first.use_count() != 1) first = std::make_shared<Node>(*first);
    Node& owned = const_cast<Node&>(*first);

    if (NodeList* children = children_of(owned)) {
        children->push_back(std::make_shared<Node>(std::move(node)));
    }
}

}  // namespace model::vector
