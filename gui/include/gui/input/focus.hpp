#pragma once
// Focus handles: an element that tracks a handle receives keyboard focus through it. A
// handle that is a tab stop is visited by Tab and Shift-Tab in paint order (then by tab
// index). The window forgets focus held by a handle nobody keeps any more.

#include <cstdint>
#include <memory>
#include <optional>

namespace gui {

using FocusId = std::uint64_t;

class Window;

namespace detail {
struct FocusCell {
    explicit FocusCell(FocusId i) : id(i) {}
    FocusId id;
    bool tab_stop = false;
    int tab_index = 0;
};
}  // namespace detail

class WeakFocusHandle;

class FocusHandle {
public:
    explicit FocusHandle(std::shared_ptr<detail::FocusCell> cell) : cell_(std::move(cell)) {}

    FocusId id() const { return cell_->id; }
    FocusHandle& tab_stop(bool on) {
        cell_->tab_stop = on;
        return *this;
    }
    FocusHandle& tab_index(int index) {
        cell_->tab_index = index;
        return *this;
    }
    bool is_tab_stop() const { return cell_->tab_stop; }
    int index() const { return cell_->tab_index; }

    bool is_focused(const Window& window) const;
    // This handle's element or one inside it has focus.
    bool contains_focused(const Window& window) const;
    void focus(Window& window) const;
    WeakFocusHandle downgrade() const;
    bool operator==(const FocusHandle& o) const { return cell_ == o.cell_; }

private:
    friend class WeakFocusHandle;
    std::shared_ptr<detail::FocusCell> cell_;
};

class WeakFocusHandle {
public:
    WeakFocusHandle() = default;
    FocusId id() const { return id_; }
    std::optional<FocusHandle> upgrade() const {
        if (auto c = cell_.lock()) return FocusHandle(std::move(c));
        return std::nullopt;
    }

private:
    friend class FocusHandle;
    std::weak_ptr<detail::FocusCell> cell_;
    FocusId id_ = 0;
};

inline WeakFocusHandle FocusHandle::downgrade() const {
    WeakFocusHandle w;
    w.cell_ = cell_;
    w.id_ = cell_->id;
    return w;
}

}  // namespace gui
