#pragma once
// Leaf elements that draw themselves: SVG icons tinted by the text colour, 8-bit BGRA
// images, and canvases whose callbacks receive their final bounds (before painting, and
// to paint).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gui/element/element.hpp"
#include "gui/element/style.hpp"
#include "gui/element/styled.hpp"

namespace gui {

// An SVG asset by path ("icons/x.svg"), drawn in the inherited text colour unless given
// one; nothing is drawn when the app's asset source has no such asset.
class Svg final : public Element, public Styled<Svg> {
public:
    Style& style() { return style_; }
    Svg&& path(std::string p) {
        path_ = std::move(p);
        return std::move(*this);
    }
    Svg&& color(Hsla c) {
        color_ = c;
        return std::move(*this);
    }
    LayoutId request_layout(Window& window, App& app) override;
    void prepaint(Bounds, Window&, App&) override {}
    void paint(Bounds bounds, Window& window, App& app) override;

private:
    Style style_;
    std::string path_;
    std::optional<Hsla> color_;
};

inline Svg svg() { return {}; }

class Img final : public Element, public Styled<Img> {
public:
    explicit Img(std::shared_ptr<const BgraImage> image) : image_(std::move(image)) {}
    Style& style() { return style_; }
    LayoutId request_layout(Window& window, App& app) override;
    void prepaint(Bounds, Window&, App&) override {}
    void paint(Bounds bounds, Window& window, App& app) override;

private:
    Style style_;
    std::shared_ptr<const BgraImage> image_;
};

inline Img img(std::shared_ptr<const BgraImage> image) { return Img(std::move(image)); }

using CanvasCallback = std::function<void(Bounds, Window&, App&)>;

class Canvas final : public Element, public Styled<Canvas> {
public:
    Canvas(CanvasCallback prepaint, CanvasCallback paint) : prepaint_(std::move(prepaint)), paint_(std::move(paint)) {}
    Style& style() { return style_; }
    LayoutId request_layout(Window& window, App& app) override;
    void prepaint(Bounds bounds, Window& window, App& app) override {
        if (prepaint_) prepaint_(bounds, window, app);
    }
    void paint(Bounds bounds, Window& window, App& app) override {
        if (paint_) paint_(bounds, window, app);
    }

private:
    Style style_;
    CanvasCallback prepaint_, paint_;
};

inline Canvas canvas(CanvasCallback prepaint, CanvasCallback paint = {}) {
    return Canvas(std::move(prepaint), std::move(paint));
}

}  // namespace gui
