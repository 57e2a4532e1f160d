#include "x11_base_key.hpp"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

// After Qt: X11's headers define macros (None, Bool, KeyPress) that Qt's headers use as names.
#include <X11/XKBlib.h>

namespace gui::qt {

std::optional<char> x11_base_key(std::uint32_t scan_code, std::uint32_t native_modifiers) {
    if (scan_code == 0 || scan_code > 255) return std::nullopt;
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) return std::nullopt;
    const unsigned group = (native_modifiers >> 13) & 3;  // the layout group bits of the X key state
    const KeySym base = XkbKeycodeToKeysym(display, static_cast<KeyCode>(scan_code), static_cast<int>(group), 0);
    if (base <= 0x20 || base >= 0x7f) return std::nullopt;
    return static_cast<char>(base);
}

}  // namespace gui::qt
