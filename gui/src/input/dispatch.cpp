/*
 * Records the dispatch nodes as a tree of parent indices and finds the path from the root to a
 * focused node. push_node and set_focus read the top of the stack, so it must already hold the
 * root, which clear creates at index 0.
 */
#include "gui/input/dispatch.hpp"

#include <algorithm>

namespace gui {

void DispatchTree::clear() {
    nodes_.clear();
    stack_.clear();
    focus_nodes_.clear();
    nodes_.emplace_back();
    stack_.push_back(0);
}

void DispatchTree::push_node() {
    DispatchNode n;
    n.parent = stack_.back();
    nodes_.push_back(std::move(n));
    stack_.push_back(nodes_.size() - 1);
}

void DispatchTree::pop_node() {
    // The root is not popped, so a surplus call leaves stack_.back() valid.
    if (stack_.size() > 1) stack_.pop_back();
}

void DispatchTree::set_focus(FocusId id) {
    current().focus = id;
    // If two nodes set the same id, the later one is found.
    focus_nodes_[id] = stack_.back();
}

std::vector<std::size_t> DispatchTree::path_to(std::optional<FocusId> focus) const {
    std::vector<std::size_t> path;
    if (nodes_.empty()) return path;
    std::size_t at = 0;
    // No focus, or one not in this tree, gives the path of the root alone.
    if (focus) {
        if (auto it = focus_nodes_.find(*focus); it != focus_nodes_.end()) at = it->second;
    }
    for (;;) {
        path.push_back(at);
        if (at == 0) break;
        at = nodes_[at].parent;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

bool DispatchTree::is_within(FocusId focus, FocusId ancestor) const {
    auto a = focus_nodes_.find(ancestor);
    // Without the contains check, path_to would fall back to the root for an unknown focus, which
    // would then count as within a focus set on the root.
    if (a == focus_nodes_.end() || !contains(focus)) return false;
    for (std::size_t n : path_to(focus)) {
        if (n == a->second) return true;
    }
    return false;
}

}  // namespace gui
