#pragma once
// One sample project of the start screen: a finished project package built into the
// program, which the start screen copies into the data folder before opening it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace shell {

// A file written beside the sample's package.
struct CompanionFile {
    std::string name;
    std::span<const std::uint8_t> bytes;  // built into the program
};

struct SampleEntry {
    std::string id;  // stable, not translated; part of the card's element id
    std::string title;
    std::string description;
    std::string note;  // the card's third line: the size and length
    std::string file_name;  // the name the copy is written under, ".bkinema" included
    // The project package, built into the program, so it outlives the record; empty when
    // the program holds none.
    std::span<const std::uint8_t> package;
    std::vector<CompanionFile> companions;
    std::optional<std::span<const std::uint8_t>> card_picture;  // JPEG; none: the package's thumbnail
    bool portrait = false;  // the card picture is upright (320 x 400) instead of wide (640 x 400)
};

}  // namespace shell
