#pragma once
// A window on Qt: a raster window that turns Qt's events into the framework's input,
// answers the IME through the focused element's input handler, and paints the frame's
// display list.

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRasterWindow>

#include <memory>

#include "gui/platform/platform.hpp"
#include "qt_painter.hpp"

namespace gui::qt {

class QtPlatform;

class QtWindow final : public QRasterWindow {
public:
    QtWindow(PlatformWindowHandler& handler, QtPlatform& platform);

    // The core's window is gone: events are dropped from now on.
    void detach() { handler_ = nullptr; }
    QtPainter& painter() { return painter_; }
    WindowAppearance appearance() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void input_method(QInputMethodEvent* e);
    void input_method_query(QInputMethodQueryEvent* e);

    PlatformWindowHandler* handler_;
    QtPlatform& platform_;
    QtPainter painter_;
};

// Converts Qt's key events and modifiers.
Modifiers modifiers_of(Qt::KeyboardModifiers m);
std::optional<Keystroke> keystroke_of(const QKeyEvent& e);

// The Qt window behind a platform window of this backend.
QWindow* qwindow_of(PlatformWindow& window);

std::unique_ptr<PlatformWindow> make_window(QtPlatform& platform, const WindowOptions& options,
                                            PlatformWindowHandler& handler);

}  // namespace gui::qt
