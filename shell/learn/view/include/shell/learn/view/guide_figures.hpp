#pragma once
// The figures the learn panel derives from a guide and from its width.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "shell/guide.hpp"

namespace shell::learn {

// Between the rows of a section or of search hits, across and down.
inline constexpr float kRowGap = 12;
// Between the "Start here" cards.
inline constexpr float kCardGap = 16;
// A guide picture's height over its width.
inline constexpr float kPictureShape = 10.0f / 16.0f;

// The runs of non-white-space characters of the summary and of every block text (each step
// on its own), markup counted as written.
std::size_t guide_word_count(const Guide& guide);
// At least 1: the words at 160 a minute, rounded up.
std::uint64_t reading_minutes(const Guide& guide);
// The items of all steps blocks.
std::size_t guide_step_count(const Guide& guide);

// How the list lays rows out at a panel width (none: standalone).
struct ListFigures {
    std::size_t columns = 1;  // of the rows of a section and of search hits
    bool narrow = true;  // rows with the small picture
    bool operator==(const ListFigures&) const = default;
};
ListFigures list_figures(std::optional<float> embedded_width);

// The columns of the "Start here" cards for `guides` guides; below 2 they show as rows.
std::size_t card_columns(std::optional<float> embedded_width, std::size_t guides);

}  // namespace shell::learn
