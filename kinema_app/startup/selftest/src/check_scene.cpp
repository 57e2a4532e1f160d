/*
 * Builds the small scenes the drawing checks share and turns them into bytes they can probe. A
 * check starts from new_test_project, appends solids or a line by composition id, and passes the
 * project to render_check_frame. The resulting frame has a verified size and is read through
 * pixel_at or lit_count. Errors travel back as text, whereas an unknown composition id panics.
 */
#include "check_scene.hpp"

#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "document/comp_builder.hpp"
#include "document/layer_builders.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "model/scene/frame_conversion.hpp"
#include "render/render_session.hpp"
#include "shell/panic.hpp"

namespace startup::selftest {

namespace {

// A composition a helper has just added is always there.
std::size_t test_comp_index(const model::Comps& comps, std::uint64_t composition) {
    // position_of answers the size of the list for an id it doesn't find, which must not be used
    // as an index.
    const std::size_t c = model::position_of(comps, composition);
    if (c == comps.size()) shell::panic("a demo composition");
    return c;
}

model::ShapeItem item(auto value) { return model::ShapeItem{std::move(value)}; }

}  // namespace

const model::Composition& test_comp(const model::Comps& comps, std::uint64_t composition) {
    return comps[test_comp_index(comps, composition)];
}

std::uint64_t append_layer(model::Comps& comps, std::uint64_t composition, model::Layer layer) {
    model::Composition& comp = model::mut(comps, test_comp_index(comps, composition));
    // The id is taken before the push, from the layers already present, and replaces whatever id
    // the builder gave the layer.
    const std::uint64_t id = model::next_id(comp.layers);
    layer.id = id;
    comp.layers.push_back(std::move(layer));
    return id;
}

tl::expected<CheckFrame, std::string> render_check_frame(const model::Project& project, std::uint64_t composition,
                                                         double t) {
    // The session holds a shared, constant clone, so the caller can go on editing its project and
    // render again, as the depth check does.
    auto copy = std::make_shared<const model::Project>(model::clone_project(project));
    render::RenderSession session =
        render::open_render_session(std::move(copy), composition, std::nullopt, kCheckWidth, kCheckHeight, {});
    auto picture = render::render_offscreen_frame(session, t);
    if (!picture) return tl::unexpected(std::move(picture.error()));
    CheckFrame frame = model::scene::frame_to_rgba8(*picture);
    // Every probe reads a pixel of this size: a frame of another one answers no pixel at all.
    if (frame.size() != std::size_t(kCheckWidth) * kCheckHeight * 4) {
        return tl::unexpected(fmt::format("the frame is {} by {}, not {} by {}", picture->width, picture->height,
                                          kCheckWidth, kCheckHeight));
    }
    return frame;
}

Pixel pixel_at(const CheckFrame& frame, std::uint32_t x, std::uint32_t y) {
    // For (80, 45) this is (45 × 160 + 80) × 4 = 29120. Beyond the end of the frame the answer is
    // four zeros. Only the byte index is bounded, so x has to stay below 160: (160, 0) would read
    // pixel (0, 1).
    const std::size_t at = check_pixel_index(x, y) * 4;
    if (at + 4 > frame.size()) return {};
    return {frame[at], frame[at + 1], frame[at + 2], frame[at + 3]};
}

std::string pixel_text(const Pixel& pixel) {
    return fmt::format("[{}, {}, {}, {}]", pixel[0], pixel[1], pixel[2], pixel[3]);
}

std::size_t lit_count(const CheckFrame& frame) {
    std::size_t lit = 0;
    // Red stands for brightness here, which suits white shapes on a dark background. A red byte of
    // exactly 128 isn't lit, and alpha is ignored.
    for (std::size_t i = 0; i + 4 <= frame.size(); i += 4) lit += frame[i] > 128 ? 1 : 0;
    return lit;
}

model::Project new_test_project(double duration, model::Color background) {
    model::Project project;
    // Checks address this composition as kTestComp, so the first composition added to an empty
    // project has to receive id 1.
    project.main = document::add_composition(project, "Test", kCheckWidth, kCheckHeight, 30, 1, duration, background);
    return project;
}

std::uint64_t add_test_solid(model::Comps& comps, std::uint64_t composition, model::Color color, std::uint32_t width,
                             std::uint32_t height, double x, double y) {
    model::Layer layer =
        document::new_solid_layer(test_comp(comps, composition), color, document::PixelSize{width, height});
    layer.transform.position.value = model::Vec3{x, y, 0};
    return append_layer(comps, composition, std::move(layer));
}

// The path is 140 pixels long, so a trim_end of 0.5 stops it at x = 80, plus the round cap.
// Repeated copies lie at y 20, 40 and 60; at 6 pixels wide they don't overlap, so the lit count
// should roughly triple.
void add_line_layer(model::Comps& comps, std::uint64_t composition, bool with_repeater, double trim_end) {
    animation::Path line;
    line.vertices = {{.point = {10, 20}}, {.point = {150, 20}}};
    model::StrokeItem stroke;
    stroke.paint = model::SolidPaint{model::Color{1, 1, 1, 1}};
    stroke.width = 6.0;
    stroke.cap = model::LineCap::Round;
    stroke.join = model::LineJoin::Round;
    model::shape::Trim trim;
    trim.end = trim_end;
    std::vector<model::ShapeItem> items{item(model::shape::Path{line}), item(std::move(stroke)), item(trim)};
    if (with_repeater) {
        model::Repeater repeater;
        repeater.copies = 3.0;
        repeater.position = model::Vec2{0, 20};
        items.push_back(item(std::move(repeater)));
    }
    model::Layer layer = document::new_layer_record(test_comp(comps, composition), std::move(items), "Line");
    // Replaces the builder's transform with the default one, so that the path's points land at the
    // same coordinates in the frame.
    layer.transform = model::Transform3{};
    append_layer(comps, composition, std::move(layer));
}

CheckResult edit_result(animation::Refusal refusal) {
    // Done is the one value that counts as success; the name is built in either case but used only
    // on failure.
    return ensure(refusal == animation::Refusal::Done, std::string(animation::refusal_name(refusal)));
}

}  // namespace startup::selftest
