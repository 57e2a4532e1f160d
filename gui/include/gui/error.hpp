#pragma once
// The one error of the UI framework.

#include <cstdint>
#include <string>
#include <string_view>

namespace gui {

class [[nodiscard]] GuiError {
public:
    enum class Kind : std::uint8_t { WindowFailed, BadKeystroke, BadButtons, TooDeep, AssetNotFound };

    static GuiError window_failed() { return GuiError(Kind::WindowFailed, {}); }
    static GuiError bad_keystroke(std::string_view text) { return GuiError(Kind::BadKeystroke, std::string(text)); }
    static GuiError bad_buttons() { return GuiError(Kind::BadButtons, {}); }
    static GuiError too_deep() { return GuiError(Kind::TooDeep, {}); }
    static GuiError asset_not_found(std::string_view path) { return GuiError(Kind::AssetNotFound, std::string(path)); }

    Kind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }

    // "the window could not be opened", "not a keystroke: {}",
    // "an alert takes one to three buttons",
    // "the element tree is deeper than 512 levels: what lies deeper is not shown",
    // "could not find asset at path \"{}\""
    std::string display() const;

    bool operator==(const GuiError&) const = default;

private:
    GuiError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}
    Kind kind_;
    std::string detail_;
};

}  // namespace gui
