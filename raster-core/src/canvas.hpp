#pragma once
// The CPU vector rasteriser behind the vector renderer: one drawing surface with a
// current transform, paint, paint transform, fill rule, blend mode and stroke settings,
// and a stack of layers (composited with a blend mode, an opacity and an optional mask)
// and clips. Only this adapter knows the library that draws (Cairo); its pixels are
// premultiplied 8-bit RGBA when read.
//
// Geometry reaches the library only in device pixels within a safe range: what lies
// farther out is clipped to a box around the surface first, so huge coordinates never
// wrap inside the library. A transform or paint that is not finite, or a transform that
// cannot be inverted, draws nothing. One thread at a time.

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "model/vector/paint.hpp"
#include "model/vector/values.hpp"
#include "platform/cairo/handles.hpp"
#include "platform/geometry/affine.hpp"
#include "platform/geometry/path.hpp"
#include "platform/geometry/stroke.hpp"

namespace raster_core {

// A picture in the rasteriser's own pixel form, shared read-only between paints.
class CanvasImage {
public:
    // From premultiplied RGBA bytes, row by row; none when the side lengths are 0 or
    // beyond the rasteriser's limit.
    static std::shared_ptr<const CanvasImage> from_rgba(std::uint32_t width, std::uint32_t height,
                                                        const std::uint8_t* rgba);
    // The same, taking the bytes over and converting them where they lie.
    static std::shared_ptr<const CanvasImage> adopt_rgba(std::uint32_t width, std::uint32_t height,
                                                         std::unique_ptr<std::uint8_t[]> rgba);
    CanvasImage(const CanvasImage&) = delete;
    CanvasImage& operator=(const CanvasImage&) = delete;

    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }

private:
    friend class Canvas;
    CanvasImage(std::uint32_t width, std::uint32_t height, std::vector<std::uint8_t> pixels);
    CanvasImage(std::uint32_t width, std::uint32_t height, std::unique_ptr<std::uint8_t[]> pixels);

    std::uint32_t width_, height_;
    // Native premultiplied ARGB words, held by one of the two.
    std::vector<std::uint8_t> pixels_;
    std::unique_ptr<std::uint8_t[]> adopted_;
    platform::cairo::Surface surface_;  // over the words; declared after them, so released first
};

struct CanvasStop {
    float offset = 0;
    model::vector::Color color;  // straight
};

struct SolidPaint {
    model::vector::Color color;  // straight
};
struct LinearPaint {
    platform::geometry::Point start, end;
    std::vector<CanvasStop> stops;
    model::vector::Extend extend = model::vector::Extend::Pad;
};
// Two-point conical: from the focus with radius 0 to the circle around `centre`.
struct RadialPaint {
    platform::geometry::Point focus, centre;
    double radius = 0;
    std::vector<CanvasStop> stops;
    model::vector::Extend extend = model::vector::Extend::Pad;
};
// A picture drawn smoothed, repeated or padded in both axes.
struct ImagePaint {
    std::shared_ptr<const CanvasImage> image;
    float opacity = 1;
    model::vector::Extend extend = model::vector::Extend::Pad;
};
using CanvasPaint = std::variant<SolidPaint, LinearPaint, RadialPaint, ImagePaint>;

class Canvas {
public:
    // A transparent surface; one with a side beyond the rasteriser's limit draws nothing.
    Canvas(std::uint16_t width, std::uint16_t height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    std::uint16_t width() const { return width_; }
    std::uint16_t height() const { return height_; }

    void set_transform(const platform::geometry::Affine& t) { transform_ = t; }
    void set_paint_transform(const platform::geometry::Affine& t) { paint_transform_ = t; }
    void set_fill_rule(model::vector::FillRule rule) { rule_ = rule; }
    void set_blend(model::vector::MixMode blend) { blend_ = blend; }
    void set_stroke(const platform::geometry::StrokeStyle& style) { stroke_ = style; }
    void set_paint(CanvasPaint paint);

    // Draw with the current settings; coordinates are mapped by the current transform.
    void fill(const platform::geometry::Path& path);
    void fill_rect(const platform::geometry::Rect& rect);
    void stroke(const platform::geometry::Path& path);

    // A layer composited onto what lies below when popped, with the blend mode, the
    // opacity and, when given, a mask of width × height coverage bytes.
    void push_layer(model::vector::MixMode blend, float opacity, const std::vector<std::uint8_t>* mask);
    // Drawing until the matching pop is clipped to the path under the current transform
    // and fill rule.
    void push_clip(const platform::geometry::Path& path);
    void pop();

    // Everything drawn, as premultiplied RGBA bytes row by row (layers still pushed are
    // popped first); the canvas is left empty.
    std::vector<std::uint8_t> take_rgba();
    // The same in the rasteriser's own form, for use as an image paint.
    std::shared_ptr<const CanvasImage> take_image();

private:
    struct State;
    void close_layers();
    void append_device_path(const platform::geometry::Path& path, const platform::geometry::Affine& m);
    bool apply_paint(const platform::geometry::Affine& node_to_user);
    void paint_area();

    std::uint16_t width_, height_;
    std::vector<std::uint8_t> pixels_;
    std::unique_ptr<State> state_;
    platform::geometry::Affine transform_, paint_transform_;
    model::vector::FillRule rule_ = model::vector::FillRule::NonZero;
    model::vector::MixMode blend_ = model::vector::MixMode::Normal;
    platform::geometry::StrokeStyle stroke_;
    CanvasPaint paint_;
    bool paint_ok_ = true;
};

}  // namespace raster_core
