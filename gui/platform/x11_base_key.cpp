#include "x11_base_key.hpp"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

// After Qt: X11's headers define macros (None, Bool, KeyPress) that Qt's headers use as names.
#include <X11/XKBlib.h>

namespace gui::qt {

namespace {

// The key's first-level symbol in `group`, read from the server now: Xlib's cached map never
// sees a layout change, since Qt and not Xlib reads the event queue. One round trip, made only
// for shifted keys that are no letters.
KeySym fresh_base_symbol(Display* display, KeyCode code, int group) {
    XkbDescPtr desc = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (desc == nullptr) return NoSymbol;
    KeySym base = NoSymbol;
    if (code >= desc->min_key_code && code <= desc->max_key_code && group < XkbKeyNumGroups(desc, code) &&
        XkbKeyGroupWidth(desc, code, group) > 0) {
        base = XkbKeySymEntry(desc, code, 0, group);
    }
    XkbFreeKeyboard(desc, 0, True);
    return base;
}

}  // namespace

std::optional<char> x11_base_key(std::uint32_t scan_code, std::uint32_t native_modifiers) {
    if (scan_code == 0 || scan_code > 255) return std::nullopt;
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) return std::nullopt;
    const int group = static_cast<int>((native_modifiers >> 13) & 3);  // the layout group bits of the X key state
    const KeySym base = fresh_base_symbol(display, static_cast<KeyCode>(scan_code), group);
    if (base <= 0x20 || base >= 0x7f) return std::nullopt;
    return static_cast<char>(base);
}

}  // namespace gui::qt
