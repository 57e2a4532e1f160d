/*
 * Turns test calls into Qt events and hands them to the window's QWindow synchronously, so their
 * effects are there when a call returns, except for work the window posts for later. Positions are
 * window coordinates, mapped to global ones where the event needs both. Alerts and file dialogs
 * are reached another way, by searching the application's top-level widgets for a visible one.
 * Work that was posted runs in pump().
 */
#include "event_driver.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include <array>
#include <cstdlib>

#include "gui/window/window.hpp"
#include "qt_window.hpp"

namespace gui::testing {

namespace {

// Needs a window whose platform window comes from the Qt backend, since both pointers are
// dereferenced unchecked.
QWindow& qwindow(Window& w) { return *qt::qwindow_of(*w.platform_window()); }

// Qt's list also holds hidden widgets, hence the visibility test. With several alerts showing, the
// first in that list is taken.
QMessageBox* visible_alert() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible()) return box;
    }
    return nullptr;
}

Qt::MouseButton qt_button(MouseButton b) {
    switch (b) {
        case MouseButton::Right: return Qt::RightButton;
        case MouseButton::Middle: return Qt::MiddleButton;
        case MouseButton::Back: return Qt::BackButton;
        case MouseButton::Forward: return Qt::ForwardButton;
        case MouseButton::Left: break;
    }
    return Qt::LeftButton;
}

Qt::KeyboardModifiers qt_modifiers(Modifiers m) {
    Qt::KeyboardModifiers out;
    if (m.control) out |= Qt::ControlModifier;
    if (m.alt) out |= Qt::AltModifier;
    if (m.shift) out |= Qt::ShiftModifier;
    if (m.platform) out |= Qt::MetaModifier;
    return out;
}

// sendEvent does not take ownership and returns only after the window has handled the event, so
// callers can build events on the stack.
void send(Window& w, QEvent& e) { QCoreApplication::sendEvent(&qwindow(w), &e); }

QList<QUrl> local_urls(const std::vector<std::string>& paths) {
    QList<QUrl> urls;
    for (const std::string& p : paths) urls.append(QUrl::fromLocalFile(QString::fromStdString(p)));
    return urls;
}

struct NamedKey {
    const char* name;
    int key;
};
constexpr std::array<NamedKey, 16> kKeys = {{
    {"enter", Qt::Key_Return},
    {"escape", Qt::Key_Escape},
    {"tab", Qt::Key_Tab},
    {"backspace", Qt::Key_Backspace},
    {"delete", Qt::Key_Delete},
    {"left", Qt::Key_Left},
    {"right", Qt::Key_Right},
    {"up", Qt::Key_Up},
    {"down", Qt::Key_Down},
    {"home", Qt::Key_Home},
    {"end", Qt::Key_End},
    {"pageup", Qt::Key_PageUp},
    {"pagedown", Qt::Key_PageDown},
    {"space", Qt::Key_Space},
    {"f1", Qt::Key_F1},
    {"menu", Qt::Key_Menu},
}};

// Looks the name up in the table first, then treats a single character as its own key, then reads
// "f" and a number. An unknown name gives 0.
int qt_key(const std::string& name) {
    for (const NamedKey& k : kKeys) {
        if (name == k.name) return k.key;
    }
    if (name.size() == 1) {
        const char c = name[0];
        // Qt's letter keys follow one another, so "c" gives Key_A + 2, which is Key_C.
        if (c >= 'a' && c <= 'z') return Qt::Key_A + (c - 'a');
        // Qt's codes for printable ASCII keys equal the characters, so "," gives 44, Key_Comma.
        return static_cast<unsigned char>(c);
    }
    // "f5" gives Key_F1 + 5 - 1, which is Key_F5. A lone "f" was already taken as a letter above.
    if (name.size() > 1 && name[0] == 'f') return Qt::Key_F1 + std::atoi(name.c_str() + 1) - 1;
    return 0;
}

}  // namespace

// Qt reads the variable when the application object is constructed, so setting it later has no
// effect.
void use_offscreen_platform() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

void mouse_down(Window& w, Point at, MouseButton button, Modifiers m) {
    const QPointF p(at.x, at.y);
    QMouseEvent e(QEvent::MouseButtonPress, p, qwindow(w).mapToGlobal(p), qt_button(button), qt_button(button),
                  qt_modifiers(m));
    send(w, e);
}

void mouse_up(Window& w, Point at, MouseButton button, Modifiers m) {
    const QPointF p(at.x, at.y);
    // The held buttons are none here: Qt leaves the released button out of that state, while a
    // press includes its own button.
    QMouseEvent e(QEvent::MouseButtonRelease, p, qwindow(w).mapToGlobal(p), qt_button(button), Qt::NoButton,
                  qt_modifiers(m));
    send(w, e);
}

void mouse_move(Window& w, Point at, bool left_held) {
    const QPointF p(at.x, at.y);
    // A move has no button that caused it; a drag shows only in the held buttons.
    QMouseEvent e(QEvent::MouseMove, p, qwindow(w).mapToGlobal(p), Qt::NoButton,
                  left_held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    send(w, e);
}

// The move comes first so that the window has seen the pointer at this place before the press. Two
// clicks in a row send two plain presses, not a double-click event.
void click(Window& w, Point at, MouseButton button, Modifiers m) {
    mouse_move(w, at);
    mouse_down(w, at, button, m);
    mouse_up(w, at, button, m);
}

void scroll(Window& w, Point at, Point pixels) {
    const QPointF p(at.x, at.y);
    // The angle delta counts eighths of a degree, so 15 pixels become 120, one usual wheel notch.
    // Fractions of a pixel are dropped before the multiplication.
    QWheelEvent e(p, qwindow(w).mapToGlobal(p), QPoint(static_cast<int>(pixels.x), static_cast<int>(pixels.y)),
                  QPoint(static_cast<int>(pixels.x), static_cast<int>(pixels.y)) * 8, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    send(w, e);
}

void key(Window& w, const std::string& name, Modifiers m, const std::string& text) {
    int k = qt_key(name);
    // Qt reports Shift+Tab as a key of its own, with the shift modifier still set.
    if (name == "tab" && m.shift) k = Qt::Key_Backtab;
    const QString t = QString::fromStdString(text);
    QKeyEvent down(QEvent::KeyPress, k, qt_modifiers(m), t);
    send(w, down);
    QKeyEvent up(QEvent::KeyRelease, k, qt_modifiers(m), t);
    send(w, up);
}

void type(Window& w, const std::string& text) {
    for (char c : text) {
        const std::string s(1, c);
        if (c == ' ') key(w, "space", {}, " ");
        else if (c >= 'A' && c <= 'Z')
            key(w, std::string(1, static_cast<char>(c - 'A' + 'a')), Modifiers{.shift = true}, s);
        else key(w, s, {}, s);
    }
}

void ime_preedit(Window& w, const std::string& preedit, int cursor) {
    QList<QInputMethodEvent::Attribute> attributes;
    // The length of 1 makes the caret visible; Qt takes 0 as a hidden one.
    attributes.append(QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, cursor, 1, QVariant()));
    QInputMethodEvent e(QString::fromStdString(preedit), attributes);
    send(w, e);
}

void ime_commit(Window& w, const std::string& commit, int replace_from, int replace_length) {
    // The event starts with an empty preedit, so a commit also ends the composition. A negative
    // start reaches back: -2 with length 2 replaces the two units before the caret.
    QInputMethodEvent e;
    e.setCommitString(QString::fromStdString(commit), replace_from, replace_length);
    send(w, e);
}

ImeAnswers ime_query(Window& w) {
    QInputMethodQueryEvent e(Qt::ImEnabled | Qt::ImCursorPosition | Qt::ImAnchorPosition | Qt::ImAbsolutePosition |
                             Qt::ImSurroundingText | Qt::ImCurrentSelection | Qt::ImMaximumTextLength | Qt::ImReadOnly);
    send(w, e);
    // An invalid variant would convert to 0, false or an empty string, so validity is checked
    // first to keep "no answer" apart from such real answers.
    const auto number = [&](Qt::InputMethodQuery q) -> std::optional<int> {
        const QVariant v = e.value(q);
        return v.isValid() ? std::optional<int>(v.toInt()) : std::nullopt;
    };
    const auto flag = [&](Qt::InputMethodQuery q) -> std::optional<bool> {
        const QVariant v = e.value(q);
        return v.isValid() ? std::optional<bool>(v.toBool()) : std::nullopt;
    };
    const auto text = [&](Qt::InputMethodQuery q) -> std::optional<std::string> {
        const QVariant v = e.value(q);
        return v.isValid() ? std::optional<std::string>(v.toString().toStdString()) : std::nullopt;
    };
    // Filled by position, so the order must match the fields of ImeAnswers; two swapped numbers
    // would still compile.
    return {flag(Qt::ImEnabled),
            number(Qt::ImCursorPosition),
            number(Qt::ImAnchorPosition),
            number(Qt::ImAbsolutePosition),
            text(Qt::ImSurroundingText),
            text(Qt::ImCurrentSelection),
            number(Qt::ImMaximumTextLength),
            flag(Qt::ImReadOnly)};
}

void drag_files_over(Window& w, Point at, const std::vector<std::string>& paths) {
    // The drag events only point to this data, so it has to outlive the sends.
    QMimeData data;
    data.setUrls(local_urls(paths));
    QDragEnterEvent enter(QPointF(at.x, at.y).toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    send(w, enter);
}

void drag_files_out(Window& w) {
    QDragLeaveEvent leave;
    send(w, leave);
}

void drop_files(Window& w, Point at, const std::vector<std::string>& paths) {
    QMimeData data;
    data.setUrls(local_urls(paths));
    const QPointF p(at.x, at.y);
    // Follows the order of a real drag: enter, move, then drop. No earlier drag_files_over is
    // needed.
    QDragEnterEvent enter(p.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    send(w, enter);
    QDragMoveEvent move(p.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    send(w, move);
    QDropEvent drop(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    send(w, drop);
}

bool answer_alert(std::size_t index) {
    QMessageBox* box = visible_alert();
    if (box == nullptr) return false;
    // The same list open_alert reads, so an index into its buttons picks the same button here.
    const QList<QAbstractButton*> buttons = box->buttons();
    if (index >= static_cast<std::size_t>(buttons.size())) return false;
    buttons[static_cast<qsizetype>(index)]->click();
    return true;
}

std::optional<AlertText> open_alert() {
    const QMessageBox* box = visible_alert();
    if (box == nullptr) return std::nullopt;
    AlertText text{.message = box->text().toStdString(), .detail = box->informativeText().toStdString(), .buttons = {}};
    for (const QAbstractButton* b : box->buttons()) text.buttons.push_back(b->text().toStdString());
    return text;
}

bool cancel_file_dialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog || !dialog->isVisible()) continue;
        dialog->reject();
        return true;
    }
    return false;
}

bool save_png(const BgraImage& image, const std::string& path) {
    // Wraps the bytes without copying them. Format_ARGB32 lies in memory as B, G, R, A on
    // little-endian machines, and rows are packed: 100 pixels take 400 bytes.
    const QImage img(image.bytes.data(), static_cast<int>(image.width), static_cast<int>(image.height),
                     static_cast<qsizetype>(image.width) * 4, QImage::Format_ARGB32);
    return img.save(QString::fromStdString(path), "PNG");
}

// Does not wait: it returns once nothing is pending.
void pump() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The states are flags that can be combined, so the one bit is tested rather than the whole value
// compared.
bool is_minimized(Window& w) { return (qwindow(w).windowStates() & Qt::WindowMinimized) != 0; }

}  // namespace gui::testing
