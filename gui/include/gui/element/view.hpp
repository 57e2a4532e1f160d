#pragma once
// Views: entities with a `render(Window&, Context<T>&) -> AnyElement` that draw themselves
// each frame. A window redraws when a view it drew is notified.

#include <functional>
#include <memory>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"

namespace gui {

class AnyView {
public:
    template <class T>
    AnyView(const Entity<T>& e)  // NOLINT: an entity with a render is a view
        : id_(e.id()), render_([e](Window& w, App& app) -> AnyElement {
              return app.update(e, [&](T& t, Context<T>& cx) -> AnyElement { return t.render(w, cx); });
          }) {}

    EntityId id() const { return id_; }
    AnyElement render(Window& window, App& app) const { return render_(window, app); }

private:
    EntityId id_;
    std::function<AnyElement(Window&, App&)> render_;
};

template <class T>
AnyElement::AnyElement(const Entity<T>& view) : AnyElement(AnyView(view)) {}

}  // namespace gui
