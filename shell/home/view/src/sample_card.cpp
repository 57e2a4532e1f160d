/*
 * Draws a sample as a card: a 16:10 picture area above its title, description and note.
 * sample_card builds the two areas, puts them in a raised card and makes the whole card install
 * the sample when activated. The picture's bounds are known only at paint time, so a canvas fits
 * it then and pushes the image into the window's scene. A sample without a picture gets an icon
 * tile in the same area, so the card keeps its shape.
 */
#include "shell/home/view/sample_card.hpp"

#include <string>
#include <utility>

#include "gui/element/media.hpp"
#include "shell/home/sample_install.hpp"
#include "shell/home/view/start_blocks.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"

namespace shell::home::view {

namespace {

// The picture area's height as a share of its width: 16:10.
constexpr float kPictureShape = 10.0f / 16.0f;
constexpr float kPortraitInset = 14;

// `picture` centred in the element's bounds, scaled to fit whole or to cover them (the
// picture area's clip crops it).
gui::Canvas fitted_picture(std::shared_ptr<const gui::BgraImage> picture, bool cover) {
    // The picture must not be null. The closure shares its ownership, so the pixels stay alive
    // until the paint.
    return gui::canvas({}, [picture = std::move(picture), cover](gui::Bounds bounds, gui::Window& window, gui::App&) {
        const gui::Size size{static_cast<float>(picture->width), static_cast<float>(picture->height)};
        const gui::Bounds at = fitted_bounds(size, bounds, cover ? PictureFit::Cover : PictureFit::Contain);
        window.scene().push(gui::ImagePrimitive{at, picture, {}});
    });
}

// Full width, 16:10 by a padding of its width; a portrait picture is shown whole inside a
// tinted border, any other fills the area.
gui::Div picture_area(const SampleEntry& sample, std::shared_ptr<const gui::BgraImage> picture,
                      const StartFrame& frame) {
    const ui::Palette& palette = frame.palette;
    // The inset of 14 lets the tinted background show as a border round a portrait; other pictures
    // reach the edges.
    const float inset = sample.portrait ? kPortraitInset : 0;
    // The height comes from the top padding alone, as the child is absolute: a width of 320 gives
    // 200.
    gui::Div area = gui::div()
                        .id("sample-picture")
                        .relative()
                        .w_full()
                        .pt(gui::relative(kPictureShape))
                        .overflow_hidden()
                        .bg(sample.portrait ? palette.primary_tint : palette.sunken);
    if (picture)
        return std::move(area).child(fitted_picture(std::move(picture), !sample.portrait).absolute().inset(inset));
    return std::move(area).child(gui::div().absolute().inset(inset).flex().items_center().justify_center().child(
        icon_tile(48, 24, "icons/package.svg", frame.accent, palette)));
}

gui::Div text_area(const SampleEntry& sample, const ui::Palette& palette) {
    return gui::div()
        .flex()
        .flex_col()
        .px(14)
        .pt(12)
        .pb(14)
        .gap(4)
        .child(ui::with_text_style(gui::div(), ui::preset::label_strong).text_color(palette.text).child(sample.title))
        .child(ui::with_text_style(gui::div(), ui::preset::caption)
                   .text_color(palette.text_muted)
                   .child(sample.description))
        .child(ui::with_text_style(gui::div(), ui::preset::caption)
                   .text_color(palette.text_faint)
                   .mt(4)
                   .child(sample.note));
}

}  // namespace

gui::Div sample_card(const SampleEntry& sample, std::shared_ptr<const gui::BgraImage> picture, const StartFrame& frame,
                     gui::Window& window, gui::App& app) {
    const ui::Palette& palette = frame.palette;
    const gui::ElementId id("sample-" + sample.id);
    gui::Div card = ui::raised_card(gui::div().id(id).flex().flex_col().overflow_hidden(), palette)
                        .label(sample.title)
                        .description(sample.description)
                        .child(picture_area(sample, std::move(picture), frame))
                        .child(text_area(sample, palette));
    // Captures a copy of the sample, since the reference passed in need not last until the card is
    // activated.
    return activatable(
        std::move(card), id, [sample](gui::Window& w, gui::App& a) { install_sample(sample, w.handle(), a); }, window,
        app);
}

}  // namespace shell::home::view
