/*
 * Connects a Qt raster window to a PlatformWindowHandler. Qt's events arrive at QtWindow, which
 * converts them to the program's input events and passes them on; a paint event asks the handler
 * for its scene and draws it. In the other direction QtPlatformWindow carries out the program's
 * requests on the window and ends its life. Input methods need the most care, as they count in
 * UTF-16 and leave the composition out of the text, while the handler counts in UTF-8 bytes and
 * includes it.
 */
#include "qt_window.hpp"

#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/utf8.hpp"
#include "qt_platform.hpp"

namespace gui::qt {

namespace {

// Buttons without a case of their own are reported as Left.
MouseButton button_of(Qt::MouseButton b) {
    switch (b) {
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        case Qt::BackButton: return MouseButton::Back;
        case Qt::ForwardButton: return MouseButton::Forward;
        default: return MouseButton::Left;
    }
}

Point point_of(const QPointF& p) { return {static_cast<float>(p.x()), static_cast<float>(p.y())}; }

// Keeps the URLs that name local files. No data or no such file gives an empty list, on which a
// drag is not taken up.
std::vector<std::string> local_paths(const QMimeData* data) {
    std::vector<std::string> out;
    if (!data) return out;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) out.push_back(url.toLocalFile().toStdString());
    }
    return out;
}

// UTF-16 units of the character that starts with byte `lead`: two past U+FFFF.
int utf16_units(char lead) { return static_cast<unsigned char>(lead) >= 0xF0 ? 2 : 1; }

// UTF-8 byte offset into `s` of UTF-16 offset `units`: past the characters that start before
// it, so an offset inside a surrogate pair moves to the next character.
std::size_t utf8_offset(std::string_view s, std::int64_t units) {
    // Take a one-byte character, a four-byte one and another one-byte one: 2 units lie inside the
    // pair, so counting goes 1, then 3, and the result is byte 5. Zero or negative units give 0,
    // and too many give the text's size.
    std::size_t at = 0;
    for (std::int64_t counted = 0; at < s.size() && counted < units;) {
        counted += utf16_units(s[at]);
        at = platform::utf8_char_ceil(s, at + 1);
    }
    return at;
}

// UTF-16 offset of UTF-8 byte offset `at` into `s`: the characters that start before it.
int utf16_offset(std::string_view s, std::size_t at) {
    // The reverse for the same text: byte 5 gives 1 + 2 = 3 units. A continuation byte adds
    // nothing, so an offset inside a character counts that character whole.
    int units = 0;
    for (std::size_t i = 0; i < std::min(at, s.size()); ++i) {
        if (!platform::is_utf8_continuation(s[i])) units += utf16_units(s[i]);
    }
    return units;
}

// The text as the input method reads it: the handler's text without the composition, which
// is not typed yet, with the caret and the anchor at the composition's start.
struct TypedText {
    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;
};

// With "abXYcd" and the composition at 2 to 4, the result is "abcd" with caret and anchor at 2.
// Without a composition they come from the selection: 3 to 7 reversed puts the caret at 3 and the
// anchor at 7. Offsets are held within the text's size.
TypedText typed_text(InputHandler& h) {
    // The end lies past any real text, so the handler has to clip the range to what it holds.
    TypedText typed{h.text_for_range(TextRange{0, std::numeric_limits<std::size_t>::max()})};
    const std::size_t size = typed.text.size();
    if (const std::optional<TextRange> marked = h.marked_range()) {
        const std::size_t from = std::min(marked->start, size);
        typed.text.erase(from, std::clamp(marked->end, from, size) - from);
        typed.caret = typed.anchor = from;
        return typed;
    }
    const TextRange sel = h.selected_range();
    typed.caret = std::min(sel.reversed ? sel.start : sel.end, size);
    typed.anchor = std::min(sel.reversed ? sel.end : sel.start, size);
    return typed;
}

// How much of the text on each side of the caret the input method is given, in bytes.
constexpr std::size_t kSurroundingBytes = 1024;

Qt::CursorShape shape_of(CursorStyle c) {
    switch (c) {
        case CursorStyle::Arrow: return Qt::ArrowCursor;
        case CursorStyle::PointingHand: return Qt::PointingHandCursor;
        case CursorStyle::IBeam: return Qt::IBeamCursor;
        case CursorStyle::Crosshair: return Qt::CrossCursor;
        case CursorStyle::ClosedHand: return Qt::ClosedHandCursor;
        case CursorStyle::OpenHand: return Qt::OpenHandCursor;
        case CursorStyle::ResizeLeftRight: return Qt::SizeHorCursor;
        case CursorStyle::ResizeUpDown: return Qt::SizeVerCursor;
        case CursorStyle::NotAllowed: return Qt::ForbiddenCursor;
    }
    // Reached by a value outside the cases above; with no default label, a compiler can warn when
    // a new style lacks a case.
    return Qt::ArrowCursor;
}

// Format_ARGB32 has straight alpha, so premultiplied input is converted here. On a little-endian
// machine its 32-bit pixels lie in memory as B, G, R, A, the order the result promises.
BgraImage to_bgra(const QImage& src) {
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    BgraImage out;
    out.width = static_cast<std::uint32_t>(img.width());
    out.height = static_cast<std::uint32_t>(img.height());
    out.bytes.resize(std::size_t(out.width) * out.height * 4);
    for (int y = 0; y < img.height(); ++y) {
        std::memcpy(out.bytes.data() + std::size_t(y) * out.width * 4, img.constScanLine(y),
                    std::size_t(out.width) * 4);
    }
    return out;
}

// The program's handle on a QtWindow. It owns the window through a raw pointer, because the window
// is deleted by the event loop and not directly.
class QtPlatformWindow final : public PlatformWindow {
public:
    explicit QtPlatformWindow(QtWindow* w) : window_(w) {}
    ~QtPlatformWindow() override {
        // Detaching comes first, since hiding can send the window further events. Deletion waits
        // for the event loop, so the destructor may run while one of the window's own events is
        // being handled.
        window_->detach();
        window_->hide();
        window_->deleteLater();
    }

    // In logical units; multiply by scale_factor() for device pixels.
    Size content_size() const override {
        return {static_cast<float>(window_->width()), static_cast<float>(window_->height())};
    }
    float scale_factor() const override { return static_cast<float>(window_->devicePixelRatio()); }
    WindowAppearance appearance() const override { return window_->appearance(); }
    bool is_active() const override { return window_->isActive(); }
    void set_title(const std::string& title) override { window_->setTitle(QString::fromStdString(title)); }
    // Only schedules a paint: several requests before the next one are merged, and the handler's
    // draw() is called from paintEvent().
    void request_frame() override { window_->update(); }
    void set_cursor(CursorStyle cursor) override { window_->setCursor(QCursor(shape_of(cursor))); }
    // Makes the input method ask again, which comes back through input_method_query(). Call it
    // when the text, the selection or the caret's place has changed.
    void input_changed() override { QGuiApplication::inputMethod()->update(Qt::ImQueryAll); }
    void activate() override {
        window_->raise();
        window_->requestActivate();
    }
    void minimize() override { window_->showMinimized(); }
    void zoom() override {
        if (window_->windowStates() & Qt::WindowMaximized) window_->showNormal();
        else window_->showMaximized();
    }
    bool is_maximized() const override { return (window_->windowStates() & Qt::WindowMaximized) != 0; }
    void toggle_fullscreen() override {
        if (is_fullscreen()) window_->showNormal();
        else window_->showFullScreen();
    }
    bool is_fullscreen() const override { return (window_->windowStates() & Qt::WindowFullScreen) != 0; }
    void start_system_move() override { window_->startSystemMove(); }
    void titlebar_double_click() override { zoom(); }
    // Goes through closeEvent(), so the handler can still refuse.
    void close() override { window_->close(); }

    // Draws a scene off screen the way paintEvent() does, on white and with the window's own
    // painter and its caches.
    BgraImage render(const Scene& scene) override {
        const qreal dpr = window_->devicePixelRatio();
        // Sized in device pixels and rounded: 801 logical units at a ratio of 1.25 make 1001
        // pixels.
        QImage img(QSize(static_cast<int>(std::lround(window_->width() * dpr)),
                         static_cast<int>(std::lround(window_->height() * dpr))),
                   QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, the painter works in logical units, as it does on the window.
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::white);
        {
            // The scope ends the painter before the image is converted.
            QPainter p(&img);
            window_->painter().paint(p, scene, static_cast<float>(dpr));
        }
        return to_bgra(img);
    }

    QtWindow* window() const { return window_; }

    // Takes the window's pixels from the screen instead of drawing the scene again. The answer is
    // nullopt if the window has no screen or the grab yields nothing.
    std::optional<BgraImage> grab_screen() override {
        QScreen* screen = window_->screen();
        if (!screen) return std::nullopt;
        const QPixmap pixmap = screen->grabWindow(window_->winId());
        if (pixmap.isNull()) return std::nullopt;
        return to_bgra(pixmap.toImage());
    }

private:
    QtWindow* window_;
};

}  // namespace

// Neither the handler nor the platform is owned; both must stay alive while the window uses them.
QtWindow::QtWindow(PlatformWindowHandler& handler, QtPlatform& platform) : handler_(&handler), platform_(platform) {}

WindowAppearance QtWindow::appearance() const { return platform_.appearance(); }

// Sees the events before Qt hands them to the specific handlers below. Input method events are
// taken here because those two methods use handler_ without a test of their own; the check above
// the switch covers them.
bool QtWindow::event(QEvent* e) {
    if (!handler_) return QRasterWindow::event(e);
    switch (e->type()) {
        case QEvent::InputMethod: input_method(static_cast<QInputMethodEvent*>(e)); return true;
        case QEvent::InputMethodQuery: input_method_query(static_cast<QInputMethodQueryEvent*>(e)); return true;
        case QEvent::DragEnter: {
            auto* d = static_cast<QDragEnterEvent*>(e);
            const auto paths = local_paths(d->mimeData());
            // Without local files the drag is left to Qt's default handling and the handler hears
            // nothing of it.
            if (paths.empty()) return QRasterWindow::event(e);
            d->acceptProposedAction();
            handler_->handle_input(FileDropEvent{FileDropEvent::Phase::Entered, point_of(d->position()), paths});
            return true;
        }
        case QEvent::DragMove: {
            auto* d = static_cast<QDragMoveEvent*>(e);
            d->acceptProposedAction();
            // Only the Entered event carries the paths. Pending and Submit come with an empty
            // list, so the handler has to keep the paths from Entered until the drop or the exit.
            handler_->handle_input(FileDropEvent{FileDropEvent::Phase::Pending, point_of(d->position()), {}});
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            d->acceptProposedAction();
            handler_->handle_input(FileDropEvent{FileDropEvent::Phase::Submit, point_of(d->position()), {}});
            return true;
        }
        case QEvent::DragLeave:
            handler_->handle_input(FileDropEvent{FileDropEvent::Phase::Exited, {}, {}});
            return true;
        case QEvent::Leave: handler_->handle_input(MouseExitEvent{}); return true;
        default: return QRasterWindow::event(e);
    }
}

void QtWindow::paintEvent(QPaintEvent*) {
    if (!handler_) return;
    // The scene is a reference into the handler's data and has to stay unchanged until the
    // painting below is done.
    const Scene& scene = handler_->draw();
    QPainter p(this);
    // The scene may not cover the whole window, so the background is filled first.
    p.fillRect(QRectF(0, 0, width(), height()), Qt::white);
    painter_.paint(p, scene, static_cast<float>(devicePixelRatio()));
}

void QtWindow::resizeEvent(QResizeEvent* e) {
    QRasterWindow::resizeEvent(e);
    if (!handler_) return;
    // Sends the logical size together with the pixel ratio, from which the handler can work out
    // device pixels.
    handler_->resized({static_cast<float>(width()), static_cast<float>(height())},
                      static_cast<float>(devicePixelRatio()));
}

void QtWindow::mousePressEvent(QMouseEvent* e) {
    if (!handler_) return;
    handler_->handle_input(
        MouseDownEvent{button_of(e->button()), point_of(e->position()), modifiers_of(e->modifiers()), 1});
}

// Qt sends this event in place of the second press, so without forwarding the handler would miss
// that press.
void QtWindow::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }  // our own click counts

void QtWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (!handler_) return;
    handler_->handle_input(
        MouseUpEvent{button_of(e->button()), point_of(e->position()), modifiers_of(e->modifiers()), 1});
}

void QtWindow::mouseMoveEvent(QMouseEvent* e) {
    if (!handler_) return;
    // The event has room for one button: with several held, left goes before right and right
    // before middle.
    std::optional<MouseButton> pressed;
    if (e->buttons() & Qt::LeftButton) pressed = MouseButton::Left;
    else if (e->buttons() & Qt::RightButton) pressed = MouseButton::Right;
    else if (e->buttons() & Qt::MiddleButton) pressed = MouseButton::Middle;
    handler_->handle_input(MouseMoveEvent{point_of(e->position()), pressed, modifiers_of(e->modifiers())});
}

void QtWindow::wheelEvent(QWheelEvent* e) {
    if (!handler_) return;
    ScrollDelta d;
    // Devices that report pixels, such as many touchpads, are passed on exactly. Others report an
    // angle, where 120 is one wheel notch: with 3 lines per notch, 120 scrolls 3 lines and 60
    // scrolls 1.5.
    if (!e->pixelDelta().isNull()) {
        d.kind = ScrollDelta::Kind::Pixels;
        d.value = point_of(QPointF(e->pixelDelta()));
    } else {
        d.kind = ScrollDelta::Kind::Lines;
        const float lines = static_cast<float>(QGuiApplication::styleHints()->wheelScrollLines());
        d.value = {static_cast<float>(e->angleDelta().x()) / 120.0f * lines,
                   static_cast<float>(e->angleDelta().y()) / 120.0f * lines};
    }
    handler_->handle_input(ScrollWheelEvent{point_of(e->position()), d, modifiers_of(e->modifiers())});
}

void QtWindow::keyPressEvent(QKeyEvent* e) {
    if (!handler_) return;
    // A key that yields no keystroke is reported as a change of modifiers instead;
    // keyReleaseEvent() does the same.
    if (auto k = keystroke_of(*e)) handler_->handle_input(KeyDownEvent{std::move(*k), e->isAutoRepeat()});
    else handler_->handle_input(ModifiersChangedEvent{modifiers_of(e->modifiers())});
}

void QtWindow::keyReleaseEvent(QKeyEvent* e) {
    if (!handler_) return;
    if (auto k = keystroke_of(*e)) handler_->handle_input(KeyUpEvent{std::move(*k)});
    else handler_->handle_input(ModifiersChangedEvent{modifiers_of(e->modifiers())});
}

void QtWindow::focusInEvent(QFocusEvent*) {
    if (handler_) handler_->active_changed(true);
}
void QtWindow::focusOutEvent(QFocusEvent*) {
    if (handler_) handler_->active_changed(false);
}

// A detached window closes without asking. Otherwise should_close() can veto, and closed() is
// called last, after the event is accepted, so nothing here touches the window after it.
void QtWindow::closeEvent(QCloseEvent* e) {
    if (!handler_) return e->accept();
    if (!handler_->should_close()) {
        e->ignore();
        return;
    }
    e->accept();
    handler_->closed();
}

// Applies one input method event in a fixed order: first the range to be replaced is worked out,
// then the commit is inserted or an ended composition removed, and last the new composition is
// set. With no input handler the event is ignored.
void QtWindow::input_method(QInputMethodEvent* e) {
    InputHandler* h = handler_->input_handler();
    if (!h) {
        e->ignore();
        return;
    }
    const std::string preedit = e->preeditString().toStdString();
    const std::string commit = e->commitString().toStdString();
    // The text the commit replaces: UTF-16 units counted from the caret in the text as read.
    std::optional<TextRange> replaced;
    if (e->replacementLength() > 0 || e->replacementStart() != 0) {
        // Read while the composition is still marked, because its start is the caret the input
        // method counts from. With "abcd", the caret at 4, a start of -2 and a length of 2, the
        // range is bytes 2 to 4.
        const TypedText typed = typed_text(*h);
        // Without the composition the handler's text is the one the units count in.
        if (h->marked_range()) h->replace_text(std::nullopt, "");
        // 64-bit arithmetic keeps large values from overflowing, and a start before the text is
        // moved to 0.
        const std::int64_t from =
            std::max<std::int64_t>(0, std::int64_t{utf16_offset(typed.text, typed.caret)} + e->replacementStart());
        replaced = TextRange{utf8_offset(typed.text, from),
                             utf8_offset(typed.text, from + std::max(0, e->replacementLength()))};
    }
    // An empty commit with a range that isn't empty is a deletion. A commit without a range leaves
    // it to the handler what the text replaces.
    if (!commit.empty() || (replaced && replaced->end > replaced->start)) {
        h->replace_text(replaced, commit);
    } else if (preedit.empty() && h->marked_range()) {
        h->replace_text(std::nullopt, "");  // the composition was cancelled
    }
    // Comes after the commit, as one event can finish a composition and begin the next, which then
    // follows the committed text.
    if (!preedit.empty()) {
        std::optional<TextRange> selection;
        for (const QInputMethodEvent::Attribute& a : e->attributes()) {
            if (a.type == QInputMethodEvent::Cursor) {
                // The attribute counts UTF-16 units within the composition, so it is converted
                // against `preedit` and not the whole text. Without such an attribute the
                // selection stays unset.
                const std::size_t at = utf8_offset(preedit, a.start);
                selection = TextRange{at, at};
            }
        }
        h->replace_and_mark_text(std::nullopt, preedit, selection);
    }
    e->accept();
}

// Answers just the properties asked for. Without an input handler that is ImEnabled as false; the
// rest stays unset.
void QtWindow::input_method_query(QInputMethodQueryEvent* e) {
    InputHandler* h = handler_->input_handler();
    const Qt::InputMethodQueries queries = e->queries();
    if (queries & Qt::ImEnabled) e->setValue(Qt::ImEnabled, h != nullptr);
    if (!h) {
        e->accept();
        return;
    }
    // Uses the handler's real caret, which may lie inside the composition, so that the candidate
    // window follows it. The text positions below use the typed text instead.
    if (queries & Qt::ImCursorRectangle) {
        const TextRange sel = h->selected_range();
        const std::size_t caret = sel.reversed ? sel.start : sel.end;
        const auto b = h->bounds_for_range(TextRange{caret, caret});
        if (b) e->setValue(Qt::ImCursorRectangle, QRectF(b->origin.x, b->origin.y, b->size.width, b->size.height));
    }
    if (queries & (Qt::ImCursorPosition | Qt::ImAnchorPosition | Qt::ImSurroundingText | Qt::ImAbsolutePosition |
                   Qt::ImCurrentSelection)) {
        // One snapshot serves the five text answers, so they agree with each other.
        const TypedText typed = typed_text(*h);
        const std::string& text = typed.text;
        // The characters within reach of the caret; positions count from the first of them.
        const std::size_t at = typed.caret;
        // Taking the smaller of the two keeps the unsigned subtraction from wrapping near the
        // start. In 5000 ASCII bytes with the caret at 3000, the excerpt runs from 1976 to 4024
        // and the caret is at 1024 in it. Both ends are moved to character boundaries so that no
        // character is cut.
        const std::size_t from = platform::utf8_char_floor(text, at - std::min(at, kSurroundingBytes));
        const std::size_t to = platform::utf8_char_ceil(text, at + kSurroundingBytes);
        const std::string_view around = std::string_view(text).substr(from, to - from);
        const auto position = [&](std::size_t offset) {
            // The anchor can lie outside the excerpt; it is then placed at the nearer end.
            return utf16_offset(around, std::clamp(offset, from, to) - from);
        };
        if (queries & Qt::ImCursorPosition) e->setValue(Qt::ImCursorPosition, position(typed.caret));
        if (queries & Qt::ImAnchorPosition) e->setValue(Qt::ImAnchorPosition, position(typed.anchor));
        if (queries & Qt::ImSurroundingText) {
            e->setValue(Qt::ImSurroundingText, QString::fromUtf8(around.data(), static_cast<qsizetype>(around.size())));
        }
        // Counts from the start of the whole typed text, unlike the two positions above.
        if (queries & Qt::ImAbsolutePosition) e->setValue(Qt::ImAbsolutePosition, utf16_offset(text, typed.caret));
        if (queries & Qt::ImCurrentSelection) {
            // The selection is given in full, even where it reaches beyond the excerpt.
            const std::size_t start = std::min(typed.caret, typed.anchor);
            const std::string_view selected =
                std::string_view(text).substr(start, std::max(typed.caret, typed.anchor) - start);
            e->setValue(Qt::ImCurrentSelection,
                        QString::fromUtf8(selected.data(), static_cast<qsizetype>(selected.size())));
        }
    }
    // An invalid QVariant states no limit.
    if (queries & Qt::ImMaximumTextLength) e->setValue(Qt::ImMaximumTextLength, QVariant());
    if (queries & Qt::ImReadOnly) e->setValue(Qt::ImReadOnly, false);
    if (queries & Qt::ImHints) e->setValue(Qt::ImHints, static_cast<int>(Qt::ImhNone));
    e->accept();
}

// The cast is unchecked, so `window` must have come from make_window().
QWindow* qwindow_of(PlatformWindow& window) { return static_cast<QtPlatformWindow&>(window).window(); }

// Builds the window hidden and shows it last, once its size and place are set, so it doesn't
// appear elsewhere and jump. The wrapper returned takes over ownership.
std::unique_ptr<PlatformWindow> make_window(QtPlatform& platform, const WindowOptions& options,
                                            PlatformWindowHandler& handler) {
    auto* w = new QtWindow(handler, platform);
    w->setTitle(QString::fromStdString(options.title));
    w->setMinimumSize(QSize(static_cast<int>(options.min_size.width), static_cast<int>(options.min_size.height)));
    w->resize(static_cast<int>(options.size.width), static_cast<int>(options.size.height));
    if (options.position) {
        w->setPosition(static_cast<int>(options.position->x), static_cast<int>(options.position->y));
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Resizing came first because centering uses the window's size. On a free area of 1920 by
        // 1040 at the origin, Qt's center is (959, 519), and an 800 by 600 window goes to (559,
        // 219).
        w->setPosition(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
    w->setFlag(Qt::WindowStaysOnTopHint, false);
    if (options.visible) w->show();
    return std::make_unique<QtPlatformWindow>(w);
}

}  // namespace gui::qt
