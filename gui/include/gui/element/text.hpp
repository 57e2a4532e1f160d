#pragma once
// Text: a string laid out in the text style it inherits. It wraps at word boundaries
// unless the style says nowrap; a line that does not fit ends in "…" when the style asks
// for an ellipsis, and a line clamp keeps the first lines only, the last cut with "…".

#include <string>
#include <vector>

#include "gui/element/element.hpp"
#include "gui/text/text_style.hpp"
#include "gui/text/text_system.hpp"

namespace gui {

class Text final : public Element, public Measurer {
public:
    explicit Text(std::string text) : text_(std::move(text)) {}

    LayoutId request_layout(Window& window, App& app) override;
    void prepaint(Bounds, Window&, App&) override {}
    void paint(Bounds bounds, Window& window, App& app) override;
    Measured measure(const MeasureInput& input) override;

    const std::string& text() const { return text_; }

private:
    // The lines at a wrap width (none: unbounded).
    const std::vector<TextLine>& lines_at(std::optional<float> width);

    std::string text_;
    TextStyle style_;
    Window* window_ = nullptr;
    std::vector<TextLine> one_line_;  // filled once, for text that does not wrap
    // The last measurements, by wrap width (none for one line): layout asks several times.
    struct Memo {
        bool valid = false;
        std::optional<float> width;
        Measured result;
    };
    Memo memo_[2];
    std::uint8_t next_memo_ = 0;
};

inline Text text(std::string s) { return Text(std::move(s)); }

}  // namespace gui
