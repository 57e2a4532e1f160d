#pragma once
// Font files on disk: the set of candidate paths, the folders searched for them, and
// reading a file's bytes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "font_bytes.hpp"
#include "platform/mapped_file.hpp"

namespace text_engine {

// Where the fonts come from: files the system's font configuration lists, and folders
// searched below (eight levels of subfolders at most).
struct FontSources {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// Subfolders below a font folder that are still searched.
inline constexpr int kMaxFolderDepth = 8;
// Entries collected from all font folders together; a folder tree past this (a link loop
// that fans out) contributes no more.
inline constexpr std::size_t kMaxFolderEntries = 100000;
// Font files larger than this are not read.
inline constexpr std::uint64_t kMaxFontFileBytes = std::uint64_t{512} << 20;

// The path with repeated separators, a trailing separator and inner "." components removed.
std::string normalise_path(std::string_view path);

// Paths kept once each, compared component by component, in insertion order.
class FontPathSet {
public:
    void insert(const std::string& path);
    const std::vector<std::string>& paths() const { return paths_; }

private:
    std::unordered_set<std::string> seen_;
    std::vector<std::string> paths_;
};

// The listed files the file system can report on, then everything found below the folders.
FontPathSet gather_font_paths(const FontSources& sources);

// A file's bytes, read whole; nothing when it cannot be read or is larger than the limit.
struct FontData {
    std::vector<std::uint8_t> bytes;
    FontBytes view() const { return FontBytes(bytes); }
};
std::shared_ptr<const FontData> read_font_data(const std::string& path);

// A file mapped read-only for one scan; empty when it cannot be mapped.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    FontBytes view() const;

private:
    std::optional<platform::MappedFile> mapped_;
};

bool is_directory(const std::string& path);
// The direct entries of a folder, in the order the file system gives them.
std::vector<std::string> folder_entries(const std::string& folder);

}  // namespace text_engine
