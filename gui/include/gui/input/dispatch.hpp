#pragma once
// The key dispatch tree of a frame: one node per element that names a key context, tracks
// a focus handle or listens for keys or actions. Keys and actions travel along the path
// from the root to the focused element: capture listeners from the root down, bubble
// listeners from the focused element up.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "gui/input/action.hpp"
#include "gui/input/events.hpp"
#include "gui/input/focus.hpp"

namespace gui {

class App;
class Window;
enum class DispatchPhase : std::uint8_t { Capture, Bubble };

struct KeyDownListener {
    bool capture = false;
    std::function<void(const KeyDownEvent&, Window&, App&)> f;
};
struct KeyUpListener {
    bool capture = false;
    std::function<void(const KeyUpEvent&, Window&, App&)> f;
};
struct ActionListener {
    std::type_index type;
    bool capture = false;
    std::function<void(const Action&, Window&, App&)> f;
};

struct DispatchNode {
    std::size_t parent = 0;
    std::optional<std::string> context;
    std::optional<FocusId> focus;
    std::vector<KeyDownListener> key_down;
    std::vector<KeyUpListener> key_up;
    std::vector<ActionListener> actions;
};

class DispatchTree {
public:
    // Starts a frame with the root node.
    void clear();
    void push_node();
    void pop_node();
    DispatchNode& current() { return nodes_[stack_.back()]; }
    void set_focus(FocusId id);
    const DispatchNode& node(std::size_t i) const { return nodes_[i]; }
    // Node indices from the root to the node of `focus` (the root alone when it is not in
    // the tree).
    std::vector<std::size_t> path_to(std::optional<FocusId> focus) const;
    bool contains(FocusId id) const { return focus_nodes_.count(id) != 0; }
    // Whether `ancestor`'s node lies on the path to `focus`.
    bool is_within(FocusId focus, FocusId ancestor) const;

private:
    std::vector<DispatchNode> nodes_;
    std::vector<std::size_t> stack_;
    std::unordered_map<FocusId, std::size_t> focus_nodes_;
};

}  // namespace gui
