#pragma once
// Where the application finds its assets (icons) by path, such as "icons/x.svg".
//
// A source answers on the UI thread. Bytes it hands out as borrowed must live as long as the
// program (compiled-in texts); owned bytes are kept alive by every copy of their `AssetBytes`.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/error.hpp"
#include "platform/expected.hpp"

namespace gui {

class AssetBytes {
public:
    // Bytes of static storage: never copied.
    static AssetBytes borrowed(std::string_view bytes) { return AssetBytes(bytes, nullptr); }
    // Bytes made at run time, shared by the copies.
    static AssetBytes owned(std::string bytes) {
        auto text = std::make_shared<const std::string>(std::move(bytes));
        const std::string_view view = *text;
        return AssetBytes(view, std::move(text));
    }

    std::string_view bytes() const { return bytes_; }

private:
    AssetBytes(std::string_view bytes, std::shared_ptr<const std::string> owner)
        : bytes_(bytes), owner_(std::move(owner)) {}
    std::string_view bytes_;
    std::shared_ptr<const std::string> owner_;
};

// An asset's bytes; nothing, when the path names no asset and that is no fault (the empty
// path); or the error that says why there is none.
using AssetLoad = tl::expected<std::optional<AssetBytes>, GuiError>;

class AssetSource {
public:
    virtual ~AssetSource() = default;
    [[nodiscard]] virtual AssetLoad load(std::string_view path) const = 0;
    // Every path the source knows that begins with `prefix`, sorted by bytes, each once.
    virtual std::vector<std::string> list(std::string_view prefix) const = 0;
};

}  // namespace gui
