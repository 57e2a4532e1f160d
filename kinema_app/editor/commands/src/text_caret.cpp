/*
 * Works out the top and bottom points of the caret for the text edit in progress. Lines and
 * columns are counted in characters and then spread evenly over the layer's drawn box, so each
 * character of a line counts as equally wide. Without a drawn box the caret stands at the layer's
 * position, with a height taken from the text size.
 */
#include "editor/commands/text_caret.hpp"

#include <algorithm>
#include <cstddef>
#include <variant>

#include "animation/animated_ops.hpp"
#include "document/sessions/documents.hpp"
#include "editor/commands/canvas_text.hpp"
#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "platform/geometry/affine.hpp"
#include "platform/utf8.hpp"

namespace editor::commands {

namespace {

// The caret's line and column in characters, its line's length and the longest line's.
struct CaretLines {
    std::size_t line = 0, lines = 1;
    // `longest` starts at 1 so that an empty text does not divide by zero in the width below.
    std::size_t column = 0, length = 0, longest = 1;
};

CaretLines caret_lines(std::string_view text, std::size_t caret) {
    CaretLines at;
    std::size_t start = 0;  // of the line being counted
    for (std::size_t i = 0;; ++i) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::size_t chars = platform::utf8_count(text.substr(start, end - start));
        at.longest = std::max(at.longest, chars);
        // Both ends count: a caret just before a newline belongs to the line it ends. The next
        // line starts one byte later, so no caret matches twice.
        if (caret >= start && caret <= end) {
            at.line = i;
            at.column = platform::utf8_count(text.substr(start, caret - start));
            at.length = chars;
        }
        if (end == text.size()) {
            at.lines = i + 1;
            return at;
        }
        start = end + 1;
    }
}

double line_start_x(model::TextAlign align, double x0, double x1, double width) {
    switch (align) {
        case model::TextAlign::Center: return (x0 + x1) / 2 - width / 2;
        case model::TextAlign::Right: return x1 - width;
        default: return x0;
    }
}

}  // namespace

std::optional<std::pair<CompPoint, CompPoint>> text_caret_geometry(const Editor& editor) {
    if (!editor.text_edit || editor.text_edit->view != current_view(editor)) return std::nullopt;
    const std::uint64_t id = editor.text_edit->layer;
    const std::optional<std::string_view> shown = text_at_playhead(editor, id);
    const model::Layer* layer = layer_in_view(editor, id);
    if (!shown || !layer) return std::nullopt;
    const auto& text = std::get<model::TextLayer>(layer->content);
    // The stored caret may lie past the end of the text shown now, or inside a multi-byte
    // character of it.
    const std::size_t caret = platform::utf8_char_floor(*shown, std::min(editor.text_edit->caret, shown->size()));
    const CaretLines at = caret_lines(*shown, caret);

    if (const render::LayerOutline* box = drawn_outline(editor, id)) {
        const double x0 = box->x, x1 = box->x + box->width, y0 = box->y, y1 = box->y + box->height;
        const double line_height = (y1 - y0) / static_cast<double>(at.lines);
        // In a box 90 wide whose longest line has 3 characters, a line of 2 gets a width of 60,
        // and column 1 on it lies 30 from its start.
        const double width = (x1 - x0) * static_cast<double>(at.length) / static_cast<double>(at.longest);
        const double x = line_start_x(text.style.align, x0, x1, width) +
                         (at.length == 0 ? 0 : width * static_cast<double>(at.column) / static_cast<double>(at.length));
        const double top = y0 + line_height * static_cast<double>(at.line);
        const document::Affine2 m = placement(*box);
        return std::pair{platform::geometry::apply(m, {x, top}), platform::geometry::apply(m, {x, top + line_height})};
    }
    const double t = document::current_session(editor.documents)->playhead - layer->start;
    const animation::Vec3 position = animation::animated_value_at(layer->transform.position.value, t);
    const double size = animation::animated_value_at(text.style.size, t);
    return std::pair{CompPoint{position.x, position.y - 0.8 * size}, CompPoint{position.x, position.y + 0.2 * size}};
}

}  // namespace editor::commands
