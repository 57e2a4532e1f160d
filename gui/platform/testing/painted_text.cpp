/*
 * Reads text back from the shaped layouts that a frame's text primitives point to.
 */
#include "painted_text.hpp"

#include <QTextLayout>
#include <QTextLine>

#include <variant>

#include "qt_text_system.hpp"

namespace gui::testing {

std::string painted_text(const TextPrimitive& text) {
    if (!text.line.glyphs || !text.line.glyphs->layout) return {};
    const LineGlyphs& g = *text.line.glyphs;
    const QTextLine line = g.layout->lineAt(g.line);
    if (!line.isValid()) return {};
    // The layout holds the whole text, of which this line is a slice: start 6 and length 5 of
    // "hello world" give "world".
    return g.layout->text().mid(line.textStart(), line.textLength()).toStdString();
}

std::vector<std::string> painted_texts_in(const Window& window, Bounds area) {
    std::vector<std::string> texts;
    for (const Primitive& p : window.rendered_scene().primitives())
        if (const auto* text = std::get_if<TextPrimitive>(&p); text && area.contains(text->origin))
            texts.push_back(painted_text(*text));
    return texts;
}

}  // namespace gui::testing
