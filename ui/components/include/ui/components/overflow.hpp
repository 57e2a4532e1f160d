#pragma once
// A row of items that keeps to the room it has: when the items do not fit it hides them one
// at a time, in a fixed order, and offers the hidden ones through a "more" button at the
// end of the row, in a menu of their entries or in a panel that draws them again.
//
// The row measures its items at their natural width and its room while the frame is laid
// out, keeps the measurements under its id and fits itself with those of the previous
// frame, asking for another frame when one changed by more than 0.5 px. Items that still do
// not fit once all that may go are hidden are squeezed and clipped. The derived ids "{id}-group",
// "{id}-more-button" and "{id}-more" are formed from the row's id.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "ui/components/menu.hpp"

namespace ui::components::overflow {

struct OverflowItem {
    gui::AnyElement element;
    // The item's entry in the more menu; in menu mode an item with a separator entry is
    // never hidden.
    menu::MenuItem menu_item;
};

struct ItemWidth {
    bool measured = false;
    float width = 0;  // counts 0 until measured
};

// The measurements kept under the row's id.
struct Measure {
    std::vector<ItemWidth> widths;  // by item index
    std::optional<float> room;  // the last room measured, `reserved` already taken off
};

// The room the items take with the flagged ones hidden: the shown widths, the gaps between
// them, and the more button with its gap when anything is hidden.
float total_width(const std::vector<ItemWidth>& widths, const std::vector<bool>& hidden, float gap);

// Builds one element per item, for the panel that shows the hidden ones.
using PanelBuilder = std::shared_ptr<const std::function<std::vector<gui::AnyElement>(gui::Window&, gui::App&)>>;

class OverflowRow final : public gui::Component {
public:
    explicit OverflowRow(gui::ElementId id) : id_(std::move(id)) {}

    OverflowRow&& item(OverflowItem i) {
        items_.push_back(std::move(i));
        return std::move(*this);
    }
    // Between neighbouring items, and counted when widths are added up.
    OverflowRow&& gap(float px) {
        gap_ = px;
        return std::move(*this);
    }
    // Room the row leaves free.
    OverflowRow&& reserved(float px) {
        reserved_ = px;
        return std::move(*this);
    }
    // Measures the room from the row's left edge to this window x instead of the row's width.
    OverflowRow&& right_edge(float x) {
        right_edge_ = x;
        return std::move(*this);
    }
    // Drawn after the items, taking the remaining width.
    OverflowRow&& filler(gui::AnyElement element) {
        filler_ = std::move(element);
        return std::move(*this);
    }
    // Shows the hidden items in a panel drawn from this builder instead of a menu.
    OverflowRow&& panel(PanelBuilder build) {
        panel_ = std::move(build);
        return std::move(*this);
    }
    // The items block the mouse from what lies beneath them.
    OverflowRow&& occlude(bool on) {
        occlude_ = on;
        return std::move(*this);
    }
    // Items at the row's start, hidden from the end; otherwise at its end, hidden from the start.
    OverflowRow&& start_aligned(bool on) {
        start_aligned_ = on;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::vector<OverflowItem> items_;
    float gap_ = 0;
    float reserved_ = 0;
    std::optional<float> right_edge_;
    gui::AnyElement filler_;
    PanelBuilder panel_;
    bool occlude_ = false;
    bool start_aligned_ = false;
};

}  // namespace ui::components::overflow
