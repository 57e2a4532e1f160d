#pragma once
// The UI's text on Qt: QTextLayout shapes (HarfBuzz through Qt), with families the machine
// lacks resolved through fontconfig's substitutes. The shaped glyphs stay in the lines for
// the painter.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QTextLayout>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/text/text_system.hpp"

namespace gui {

// A line's glyphs, positioned from its baseline's start, and what caret queries need.
struct LineGlyphs {
    QList<QGlyphRun> runs;
    std::shared_ptr<QTextLayout> layout;
    int line = 0;
    int utf16_start = 0;  // the line's start in the layout's text
    std::vector<int> utf16_of_utf8;  // per byte of the line's UTF-8 text, and one past
};

namespace qt {

class QtTextSystem final : public TextSystem {
public:
    ShapedLine shape_line(std::string_view text, const FontSpec& font, float size) override;
    std::vector<TextLine> wrap(std::string_view text, const FontSpec& font, float size, float width) override;
    std::string elide(std::string_view text, const FontSpec& font, float size, float width) override;
    float x_for_index(const ShapedLine& line, std::size_t index) override;
    std::size_t index_for_x(const ShapedLine& line, float x) override;
    std::string resolve_family(const std::string& family) override;

    QFont font(const FontSpec& spec, float size);

private:
    std::unordered_map<std::string, std::string> families_;
};

}  // namespace qt
}  // namespace gui
