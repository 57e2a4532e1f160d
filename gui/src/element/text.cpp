/*
 * Makes elements out of strings and views, and measures and paints text. A text's request_layout
 * must run first: it captures the text style and the window that measuring and painting read
 * later. Both of those get their lines from lines_at, so the same width gives the same breaks in
 * each. A view is rendered during layout, and its later calls go to the child which that produced.
 */
#include "gui/element/text.hpp"

#include <algorithm>
#include <cmath>

#include "gui/element/view.hpp"
#include "gui/window/window.hpp"

namespace gui {

AnyElement::AnyElement(std::string text) : element_(std::make_unique<Text>(std::move(text))) {}
AnyElement::AnyElement(std::string_view text) : AnyElement(std::string(text)) {}
AnyElement::AnyElement(const char* text) : AnyElement(std::string(text)) {}

namespace {

// The one element behind a view: what its render returns.
class ViewElement final : public Element {
public:
    explicit ViewElement(AnyView view) : view_(std::move(view)) {}
    LayoutId request_layout(Window& window, App& app) override {
        window.record_view(view_.id());
        child_ = view_.render(window, app);
        // A render that gives nothing becomes an empty text, so the calls forwarded below still
        // have an element behind them.
        if (!child_) child_ = AnyElement(std::string());
        return child_.request_layout(window, app);
    }
    void prepaint(Bounds bounds, Window& window, App& app) override { child_.prepaint(bounds, window, app); }
    void paint(Bounds bounds, Window& window, App& app) override { child_.paint(bounds, window, app); }

private:
    AnyView view_;
    AnyElement child_;
};

}  // namespace

AnyElement::AnyElement(AnyView view) : element_(std::make_unique<ViewElement>(std::move(view))) {}

LayoutId Text::request_layout(Window& window, App&) {
    style_ = window.text_style();
    // lines_at is given no window, so it reaches the text cache and text system through this
    // pointer.
    window_ = &window;
    return window.layout().add_leaf(LayoutStyle{}, this);
}

const std::vector<TextLine>& Text::lines_at(std::optional<float> width) {
    TextLayoutCache& cache = window_->text_cache();
    TextSystem& ts = window_->text_system();
    if (style_.white_space == WhiteSpace::NoWrap || !width) {
        // Hard line breaks count even when no width is set, so such text is wrapped at a width so
        // large that in practice only the newlines split it.
        if (style_.white_space == WhiteSpace::Normal && text_.find('\n') != std::string::npos) {
            return cache.wrapped(ts, text_, style_.font, style_.size, 1e9f);
        }
        if (one_line_.empty())
            one_line_.push_back(TextLine{0, text_.size(), cache.line(ts, text_, style_.font, style_.size)});
        return one_line_;
    }
    return cache.wrapped(ts, text_, style_.font, style_.size, *width);
}

Measured Text::measure(const MeasureInput& in) {
    std::optional<float> width = in.known_width;
    if (!width && in.width.kind == AvailableSpace::Kind::Definite) width = in.width.value;
    // Wrapping at width 0 breaks wherever it can, and the widest line left is the min-content
    // width.
    if (!width && in.width.kind == AvailableSpace::Kind::MinContent) width = 0;
    // Unwrapped text has one size whatever the width, so dropping the width lets all such queries
    // share a memo entry.
    if (style_.white_space == WhiteSpace::NoWrap) width.reset();
    // Two empty widths compare equal, so a query without a width can hit the memo as well.
    for (const Memo& m : memo_) {
        if (m.valid && m.width == width) return m.result;
    }
    const std::vector<TextLine>& lines = lines_at(width);
    std::size_t count = lines.size();
    // A clamp of 0 is treated as 1.
    if (style_.line_clamp) count = std::min<std::size_t>(count, std::max<std::uint32_t>(*style_.line_clamp, 1));
    float w = 0;
    for (std::size_t i = 0; i < count; ++i) w = std::max(w, lines[i].shaped.width);
    const float lh = style_.used_line_height();
    Measured m;
    // The width is rounded up so that a box of the measured size is not a fraction too narrow for
    // its own lines. Text without lines still takes one line's height.
    m.size = {std::ceil(w), lh * static_cast<float>(std::max<std::size_t>(count, 1))};
    if (!lines.empty()) {
        const ShapedLine& first = lines.front().shaped;
        // Centres the glyph height in the line height: with a line height of 20, ascent 11 and
        // descent 3, the baseline is (20 - 14) / 2 + 11 = 14.
        m.baseline = (lh - (first.ascent + first.descent)) / 2 + first.ascent;
    }
    // The two slots are overwritten in turn, so the older answer goes first.
    memo_[next_memo_] = {true, width, m};
    next_memo_ = static_cast<std::uint8_t>((next_memo_ + 1) % 2);
    return m;
}

void Text::paint(Bounds bounds, Window& window, App&) {
    const TextStyle& paint_style = window.text_style();  // the colour may follow hover looks
    Hsla color = paint_style.color;
    color.a *= window.opacity();
    if (color.transparent()) return;
    const std::vector<TextLine>& lines =
        lines_at(style_.white_space == WhiteSpace::NoWrap ? std::nullopt : std::optional<float>(bounds.size.width));
    std::size_t count = lines.size();
    bool clamped = false;
    if (style_.line_clamp && count > *style_.line_clamp) {
        count = std::max<std::uint32_t>(*style_.line_clamp, 1);
        clamped = true;
    }
    const float lh = style_.used_line_height();
    TextLayoutCache& cache = window.text_cache();
    TextSystem& ts = window.text_system();
    Scene& scene = window.scene();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because the line may be replaced by its elided form and is then moved into the
        // scene, while the stored lines must stay whole.
        ShapedLine line = lines[i].shaped;
        const bool last = i + 1 == count;
        // Half a unit of slack keeps rounding from eliding a line that fits.
        if (style_.ellipsis && (line.width > bounds.size.width + 0.5f || (last && clamped))) {
            // The last visible line is elided from all the text that remains, so what the clamp
            // hides counts as overflow; an earlier line offers only its own range.
            const std::string_view rest =
                last ? std::string_view(text_).substr(lines[i].start)
                     : std::string_view(text_).substr(lines[i].start, lines[i].end - lines[i].start);
            std::string cut = cache.elided(ts, rest, style_.font, style_.size, bounds.size.width);
            line = cache.line(ts, cut, style_.font, style_.size);
        }
        float x = bounds.left();
        if (style_.align == TextAlign::Center) x += (bounds.size.width - line.width) / 2;
        else if (style_.align == TextAlign::Right) x += bounds.size.width - line.width;
        const float y =
            bounds.top() + lh * static_cast<float>(i) + (lh - (line.ascent + line.descent)) / 2 + line.ascent;
        scene.push(TextPrimitive{{x, y}, std::move(line), color});
    }
}

}  // namespace gui
