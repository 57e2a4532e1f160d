#pragma once
// A folder under the system's temporary folder, removed with everything in it.

#include <cstdint>
#include <filesystem>
#include <string>

namespace text::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Copies a font file, replacing every occurrence of the 4-byte table tag `from` in its table
// directory by `to`.
void copy_with_renamed_table(const std::string& from_file, const std::string& to_file, const char (&from)[5],
                             const char (&to)[5]);

// Copies a font file, writing the big-endian 16-bit `value` at `offset` inside table `tag`.
void copy_with_table_word(const std::string& from_file, const std::string& to_file, const char (&tag)[5],
                          std::size_t offset, std::uint16_t value);

}  // namespace text::testing
