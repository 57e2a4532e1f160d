#pragma once
// The character a key types without shift, from the X server's keyboard layout: with shift
// held Qt names the shifted character ("*" for shift-8), while bindings name the key.

#include <cstdint>
#include <optional>

namespace gui::qt {

// None off X11, for a key without a scan code (synthetic events) or without a plain
// printable ASCII character on its first level.
std::optional<char> x11_base_key(std::uint32_t scan_code, std::uint32_t native_modifiers);

}  // namespace gui::qt
