#pragma once
// Components: records that build an element tree when the frame lays them out (buttons,
// menus, popovers), so they can read the window's per-element state as they build.

#include "gui/element/element.hpp"

namespace gui {

class Component : public Element {
public:
    LayoutId request_layout(Window& window, App& app) final {
        built_ = build(window, app);
        if (!built_) built_ = AnyElement(std::string());
        return built_.request_layout(window, app);
    }
    void prepaint(Bounds bounds, Window& window, App& app) final { built_.prepaint(bounds, window, app); }
    void paint(Bounds bounds, Window& window, App& app) final { built_.paint(bounds, window, app); }

protected:
    virtual AnyElement build(Window& window, App& app) = 0;

private:
    AnyElement built_;
};

}  // namespace gui
