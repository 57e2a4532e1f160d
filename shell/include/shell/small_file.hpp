#pragma once
// The shell's small files in the data folder ("recent.json", recovery notes,
// "update-check.json", ...): written whole through a temporary sibling of the writer's own,
// and read whole under a size limit, the JSON ones parsed as well.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_error.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace shell {

// The most a small file may hold to be read; a larger one reads as unreadable.
inline constexpr std::size_t kSmallFileLimit = std::size_t{1} << 20;

// Creates the target's folder with its missing parents, writes `text` to a new file
// "<target>.tmp.<pid>.<n>" (mode 0666 before the creation mask; never one that exists
// already, nor through a link), flushes it to the device, closes it and renames it over the
// target. Writers in several threads or processes never share a temporary, so the target
// always holds one whole text. A target without a parent folder fails with "no parent
// directory". On failure the target keeps its content and the temporary is removed.
[[nodiscard]] platform::FileResult<void> write_small_file(const std::filesystem::path& target, std::string_view text);

// The whole content of a regular file of at most `limit` bytes; none when it is missing,
// unreadable, not a regular file or larger.
std::optional<std::string> read_small_file(const std::filesystem::path& path, std::size_t limit = kSmallFileLimit);

// How every small JSON file is read: records as `read_record` reads them (keys matched
// exactly, unknown keys skipped, a key given twice refused), an enumeration as its word or
// as an object of that one key with the value null.
inline constexpr platform::json::ReadStyle kSmallFileStyle = [] {
    platform::json::ReadStyle style;
    style.word_body_accepts_empty_object = false;
    return style;
}();

// The JSON tree of a text of at most kSmallFileLimit bytes holding one value with nothing
// but white space around it; none for anything else.
std::optional<platform::json::Value> parse_json_text(std::string_view text);

// The JSON tree of a small file; none when it cannot be read or holds no JSON text.
std::optional<platform::json::Value> read_json_file(const std::filesystem::path& path);

// The record of `shape` held by a JSON text, read over `record` (the defaults of the keys
// that may be absent); none when the text or any one of its fields is refused.
template <class R>
std::optional<R> read_json_text(std::string_view text, const platform::json::RecordShape<R>& shape, R record = {}) {
    const std::optional<platform::json::Value> tree = parse_json_text(text);
    if (!tree) return std::nullopt;
    if (!platform::json::read_record(*tree, shape, record, kSmallFileStyle)) return std::nullopt;
    return record;
}

// The record of `shape` held by a small JSON file; none on any failure.
template <class R>
std::optional<R> read_json_file(const std::filesystem::path& path, const platform::json::RecordShape<R>& shape,
                                R record = {}) {
    const std::optional<std::string> text = read_small_file(path);
    if (!text) return std::nullopt;
    return read_json_text(*text, shape, std::move(record));
}

}  // namespace shell
