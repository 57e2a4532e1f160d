// Qt's keys under the framework's names: lower-case letters and the characters of other
// printable keys, and names for the rest ("enter", "left", "f5").

#include <QKeyEvent>

#include <array>

#include "platform/ascii.hpp"
#include "qt_window.hpp"
#include "x11_base_key.hpp"

namespace gui::qt {

namespace {

struct Named {
    int key;
    const char* name;
};

constexpr std::array<Named, 22> kNamed = {{
    {Qt::Key_Return, "enter"},  {Qt::Key_Enter, "enter"},
    {Qt::Key_Escape, "escape"}, {Qt::Key_Tab, "tab"},
    {Qt::Key_Backtab, "tab"},   {Qt::Key_Backspace, "backspace"},
    {Qt::Key_Delete, "delete"}, {Qt::Key_Insert, "insert"},
    {Qt::Key_Left, "left"},     {Qt::Key_Right, "right"},
    {Qt::Key_Up, "up"},         {Qt::Key_Down, "down"},
    {Qt::Key_Home, "home"},     {Qt::Key_End, "end"},
    {Qt::Key_PageUp, "pageup"}, {Qt::Key_PageDown, "pagedown"},
    {Qt::Key_Space, "space"},   {Qt::Key_Menu, "menu"},
    {Qt::Key_Control, ""},      {Qt::Key_Shift, ""},
    {Qt::Key_Alt, ""},          {Qt::Key_Meta, ""},
}};

}  // namespace

Modifiers modifiers_of(Qt::KeyboardModifiers m) {
    Modifiers out;
    out.control = m.testFlag(Qt::ControlModifier);
    out.alt = m.testFlag(Qt::AltModifier);
    out.shift = m.testFlag(Qt::ShiftModifier);
    out.platform = m.testFlag(Qt::MetaModifier);
    return out;
}

std::optional<Keystroke> keystroke_of(const QKeyEvent& e) {
    Keystroke k;
    k.modifiers = modifiers_of(e.modifiers());
    const int key = e.key();
    if (key == Qt::Key_Backtab) k.modifiers.shift = true;
    for (const Named& n : kNamed) {
        if (n.key == key) {
            if (!*n.name) return std::nullopt;  // a modifier key alone
            k.key = n.name;
        }
    }
    if (k.key.empty()) {
        if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
            k.key = "f" + std::to_string(key - Qt::Key_F1 + 1);
        } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            k.key = std::string(1, static_cast<char>('a' + (key - Qt::Key_A)));
        } else if (key > 0x20 && key < 0x7f) {
            const std::optional<char> base =
                k.modifiers.shift ? x11_base_key(e.nativeScanCode(), e.nativeModifiers()) : std::nullopt;
            k.key = std::string(1, base ? platform::ascii_lower(*base) : static_cast<char>(key));
        } else if (!e.text().isEmpty()) {
            k.key = e.text().toLower().toStdString();
        } else {
            return std::nullopt;
        }
    }
    const QString text = e.text();
    if (!text.isEmpty() && text.at(0).isPrint()) k.key_char = text.toStdString();
    if (k.key == "space" && !k.key_char) k.key_char = " ";
    return k;
}

}  // namespace gui::qt
