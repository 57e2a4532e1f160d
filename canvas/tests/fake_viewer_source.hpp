/*
 * Stands in for a real frame source in the canvas tests: draw_cpu returns a picture of the asked
 * size and records the call and its view, the setters keep what they are given for the test to
 * read, and the GPU draw leaves its target untouched.
 */
#pragma once
// A frame source that paints one colour and counts its CPU pictures.

#include "canvas/viewer_source.hpp"

namespace canvas::testing {

class FakeViewerSource final : public surface::ViewerSource {
public:
    void draw(const gpu::GpuDevice&, WGPUCommandEncoder, WGPUTextureView, const surface::ViewState&) override {}
    gui::BgraImage draw_cpu(const surface::ViewState& view) override {
        ++cpu_draws;
        last_view = view;
        gui::BgraImage out{view.width, view.height, {}};
        // Widened before multiplying, so the byte count of a large picture does not wrap at 32
        // bits.
        out.bytes.assign(std::size_t(view.width) * view.height * 4, 0x80);
        return out;
    }
    bool live() const override { return live_; }
    void set_colours(const surface::ViewerColours& c) override { colours = c; }
    void set_live(bool live) override { live_ = live; }

    int cpu_draws = 0;
    surface::ViewState last_view;
    surface::ViewerColours colours;

private:
    bool live_ = false;
};

}  // namespace canvas::testing
