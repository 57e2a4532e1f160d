#pragma once
// What one frame of the start screen works out once and hands to every part it draws.

#include <filesystem>
#include <string>
#include <vector>

#include "shell/app_content.hpp"
#include "shell/home/path_key.hpp"
#include "ui/palette.hpp"

namespace shell::home::view {

struct StartFrame {
    AppContent& content;
    const ui::Palette& palette;
    gui::Hsla accent;
    std::string query;  // the search text, trimmed
    float content_width = 0;
    // The recent documents, newest first, less those whose files are missing.
    std::vector<std::filesystem::path> recent;
    std::vector<PathKey> recent_keys;  // of `recent`, in its order
    std::vector<SampleEntry> samples;  // the content's, asked for once

    bool searching() const { return !query.empty(); }
};

}  // namespace shell::home::view
