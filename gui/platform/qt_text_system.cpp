/*
 * Shapes, wraps and measures UTF-8 text with Qt, whose layouts count in UTF-16. Each shaped line
 * carries its glyphs, the layout they came from and a table from its bytes to UTF-16 offsets. The
 * caret queries x_for_index() and index_for_x() translate through that table and then ask the kept
 * layout, so they need no font or text again. Fonts pass through resolve_family(), which remembers
 * the family it settled on for each name.
 */
#include "qt_text_system.hpp"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "platform/utf8.hpp"
#include "text-engine/family_substitutes.hpp"

namespace gui::qt {

namespace {

QString to_qt(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// UTF-16 offsets of each byte of UTF-8 text (the offset of the character a byte belongs
// to), plus the end.
std::vector<int> utf16_offsets(std::string_view s) {
    // For a one-byte, a two-byte and a four-byte character the table is 0, 1 1, 2 2 2 2, 4: the
    // last character takes two UTF-16 units, and the extra entry is the end. The values never
    // decrease, which the binary searches below rely on.
    std::vector<int> out(s.size() + 1, 0);
    int u16 = 0;
    for (std::size_t i = 0; i < s.size();) {
        const platform::Utf8Char c = platform::decode_utf8(s, i);
        for (std::size_t k = 0; k < c.length; ++k) out[i + k] = u16;
        i += c.length;
        u16 += c.value > 0xFFFF ? 2 : 1;
    }
    out[s.size()] = u16;
    return out;
}

// The line's glyph runs, moved so that its baseline starts at (0, 0).
QList<QGlyphRun> baseline_runs(const QTextLine& line) {
    // Glyph positions are relative to the layout. For a line at y 20 with ascent 12, a glyph at
    // (5, 32) moves to (5, 0).
    QList<QGlyphRun> runs = line.glyphRuns();
    const QPointF shift(line.x(), line.y() + line.ascent());
    for (QGlyphRun& run : runs) {
        QList<QPointF> pos = run.positions();
        for (QPointF& p : pos) p -= shift;
        run.setPositions(pos);
    }
    return runs;
}

// Packs line `index` of the layout. `utf8` must be the bytes of just that line, as the offset
// table counts from the line's start and utf16_start supplies the rest.
ShapedLine shaped(const std::shared_ptr<QTextLayout>& layout, int index, std::string_view utf8) {
    const QTextLine line = layout->lineAt(index);
    auto glyphs = std::make_shared<LineGlyphs>();
    glyphs->runs = baseline_runs(line);
    // A QTextLine is a handle into its layout, so the glyphs share ownership of the layout to keep
    // later caret queries valid.
    glyphs->layout = layout;
    glyphs->line = index;
    glyphs->utf16_start = line.textStart();
    glyphs->utf16_of_utf8 = utf16_offsets(utf8);
    ShapedLine out;
    // The natural width is that of the text itself, not the width the line was given to fill.
    out.width = static_cast<float>(line.naturalTextWidth());
    out.ascent = static_cast<float>(line.ascent());
    out.descent = static_cast<float>(line.descent());
    out.length = utf8.size();
    out.glyphs = std::move(glyphs);
    return out;
}

}  // namespace

// Tries the name itself, then its substitutes in order, and keeps the name if none is installed,
// leaving the choice to Qt. The outcome is cached either way, so a family installed later isn't
// noticed for a name already asked for.
std::string QtTextSystem::resolve_family(const std::string& family) {
    auto it = families_.find(family);
    if (it != families_.end()) return it->second;
    std::string used = family;
    if (!QFontDatabase::hasFamily(to_qt(family))) {
        for (const std::string& f : text_engine::family_substitutes(family)) {
            if (QFontDatabase::hasFamily(to_qt(f))) {
                used = f;
                break;
            }
        }
    }
    families_.emplace(family, used);
    return used;
}

QFont QtTextSystem::font(const FontSpec& spec, float size) {
    QFont f(to_qt(resolve_family(spec.family)));
    // Pixel sizes are whole and at least 1: 13.5 becomes 14 and 0.3 becomes 1. The weight is held
    // to Qt's range of 1 to 1000.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(static_cast<int>(std::lround(spec.weight)), 1, 1000)));
    f.setItalic(spec.italic);
    return f;
}

ShapedLine QtTextSystem::shape_line(std::string_view text, const FontSpec& spec, float size) {
    auto layout = std::make_shared<QTextLayout>(to_qt(text), font(spec, size));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    // Wide enough that the text stays on one line; shaped() reports the natural width instead.
    if (line.isValid()) line.setLineWidth(1e7);
    layout->endLayout();
    // An empty ShapedLine has no glyphs, which the caret queries answer with 0.
    if (layout->lineCount() == 0) return {};
    return shaped(layout, 0, text);
}

// Lays out each paragraph on its own and returns byte ranges into the whole text, newlines
// excluded: "ab\ncd" gives 0 to 2 and 3 to 5. A trailing newline yields one more, empty line.
std::vector<TextLine> QtTextSystem::wrap(std::string_view text, const FontSpec& spec, float size, float width) {
    std::vector<TextLine> out;
    const QFont f = font(spec, size);
    std::size_t para_start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', para_start);
        const std::string_view para =
            text.substr(para_start, nl == std::string_view::npos ? std::string_view::npos : nl - para_start);
        const std::vector<int> u16 = utf16_offsets(para);
        auto layout = std::make_shared<QTextLayout>(to_qt(para), f);
        QTextOption option;
        // A word wider than the line is broken inside rather than left to overflow.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            line.setLineWidth(std::max(width, 0.0f));
        }
        layout->endLayout();
        // Byte offset of a UTF-16 offset of the paragraph.
        const auto byte_of = [&](int pos) {
            // The bytes of a character share one offset, so the first match is the character's
            // first byte. In the table 0, 1 1, 2 2 2 2, 4, offset 2 gives byte 3 and offset 4
            // gives the end, 7.
            return static_cast<std::size_t>(std::lower_bound(u16.begin(), u16.end(), pos) - u16.begin());
        };
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const std::size_t b0 = byte_of(line.textStart()), b1 = byte_of(line.textStart() + line.textLength());
            out.push_back({para_start + b0, para_start + b1, shaped(layout, i, para.substr(b0, b1 - b0))});
        }
        // A paragraph without lines still adds one, so that its row is not lost.
        if (layout->lineCount() == 0) out.push_back({para_start, para_start, shape_line("", spec, size)});
        if (nl == std::string_view::npos) break;
        para_start = nl + 1;
    }
    return out;
}

// Returns the text itself if it fits, else a shortened one ending in an ellipsis; a negative width
// counts as 0.
std::string QtTextSystem::elide(std::string_view text, const FontSpec& spec, float size, float width) {
    const QFontMetricsF metrics(font(spec, size));
    return metrics.elidedText(to_qt(text), Qt::ElideRight, std::max(width, 0.0f)).toStdString();
}

// An index past the end is taken as the end, and one inside a character as that character's start.
// The result is measured from the line's left edge.
float QtTextSystem::x_for_index(const ShapedLine& line, std::size_t index) {
    if (!line.glyphs) return 0;
    const LineGlyphs& g = *line.glyphs;
    const std::size_t i = std::min(index, g.utf16_of_utf8.size() - 1);
    const QTextLine l = g.layout->lineAt(g.line);
    return static_cast<float>(l.cursorToX(g.utf16_start + g.utf16_of_utf8[i]) - l.x());
}

// The reverse of x_for_index(): Qt picks the cursor position nearest to `x`, and the search turns
// it into the first byte with that offset.
std::size_t QtTextSystem::index_for_x(const ShapedLine& line, float x) {
    if (!line.glyphs) return 0;
    const LineGlyphs& g = *line.glyphs;
    const QTextLine l = g.layout->lineAt(g.line);
    const int pos = l.xToCursor(x + l.x()) - g.utf16_start;
    const auto it = std::lower_bound(g.utf16_of_utf8.begin(), g.utf16_of_utf8.end(), pos);
    return static_cast<std::size_t>(it - g.utf16_of_utf8.begin());
}

}  // namespace gui::qt
