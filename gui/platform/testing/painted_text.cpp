#include "painted_text.hpp"

#include <QTextLayout>
#include <QTextLine>

#include "qt_text_system.hpp"

namespace gui::testing {

std::string painted_text(const TextPrimitive& text) {
    if (!text.line.glyphs || !text.line.glyphs->layout) return {};
    const LineGlyphs& g = *text.line.glyphs;
    const QTextLine line = g.layout->lineAt(g.line);
    if (!line.isValid()) return {};
    return g.layout->text().mid(line.textStart(), line.textLength()).toStdString();
}

}  // namespace gui::testing
