#pragma once
// What the gallery's pages share: state changes from handlers, headings, rows and panels.

#include <string>
#include <utility>

#include "gui/element/div.hpp"
#include "ui/gallery/gallery.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace ui::gallery {

// A change of the gallery's state from a control's handler.
template <class F>
void change(const gui::WeakEntity<Gallery>& weak, gui::App& app, F f) {
    if (auto gallery = weak.upgrade()) {
        app.update(*gallery, [&](Gallery& g, gui::Context<Gallery>& cx) {
            f(g);
            cx.notify();
        });
    }
}

// The menus the chrome page's menu strip shows.
void install_gallery_menus(gui::App& app);

inline gui::Div heading(const Palette& p, std::string text) {
    return with_text_style(gui::div(), preset::caption_strong).text_color(p.text_muted).mt(6).child(std::move(text));
}

inline gui::Div row() { return gui::div().flex().flex_row().items_center().gap(8).flex_wrap(); }

}  // namespace ui::gallery
