/*
 * Turns a ModelError into text, either a sentence to show or a constructor-like form for
 * debugging, both drawn from one table indexed by the error's kind.
 */
#include "shell/ml/model_error.hpp"

#include <array>

#include <fmt/format.h>

#include "platform/json_read.hpp"

namespace shell::ml {

namespace {

struct KindText {
    std::string_view name;
    std::string_view display;  // "{}" marks the detail
};

// The rows must stand in the order of ModelError::Kind, because text_of uses the enum's value as
// the index. A new kind needs its row at the same position.
constexpr std::array<KindText, 10> kKinds{{
    {"Manifest", "the model list is damaged: {}"},
    {"NotInstalled", "the model {} is not downloaded"},
    {"NotForThisComputer", "the model {} is not made for this computer"},
    {"Download", "download: {}"},
    {"Damaged", "the model file {} does not match its checksum"},
    {"Io", "file: {}"},
    {"Cancelled", "cancelled"},
    {"Model", "the model could not run: {}"},
    {"Input", "the input is not usable: {}"},
    {"Unavailable", "not available here: {}"},
}};

const KindText& text_of(ModelError::Kind kind) { return kKinds[std::size_t(kind)]; }

}  // namespace

std::string ModelError::display() const {
    const std::string_view text = text_of(kind_).display;
    // The detail replaces the mark: "file: {}" with the detail "disk full" gives "file: disk
    // full". A text without a mark, such as "cancelled", ignores the detail.
    const std::size_t mark = text.find("{}");
    if (mark == std::string_view::npos) return std::string(text);
    std::string out(text.substr(0, mark));
    out += detail_;
    out += text.substr(mark + 2);
    return out;
}

std::string ModelError::debug(bool pretty) const {
    const std::string_view name = text_of(kind_).name;
    // Cancelled prints as its bare name, with no brackets and no detail.
    if (kind_ == Kind::Cancelled) return std::string(name);
    if (pretty) return fmt::format("{}(\n    {},\n)", name, platform::json::debug_quoted(detail_));
    return fmt::format("{}({})", name, platform::json::debug_quoted(detail_));
}

}  // namespace shell::ml
