#pragma once
// What the editor gives the shell's start screen and learn panel: its badge, the guided
// tasks, the sizes a new composition starts from, the templates, the sample projects, the
// learn guides, the recent documents and the kinds of file it opens. It has
// no state: every answer is made afresh from fixed tables, the catalogue in the UI language
// in force and the application's editor. A card's action runs its editor step after the
// current update, in the main window; it does nothing when the window or the editor is gone
// by then. Main thread only, but for the thumbnail reader.

#include <filesystem>
#include <string>
#include <vector>

#include "shell/app_content.hpp"

namespace editor::controller {

class EditorContent final : public shell::AppContent {
public:
    std::string app_icon() const override;
    gui::Hsla app_accent() const override;
    std::string craft_name() const override;
    std::vector<shell::StartItem> tasks() const override;
    std::vector<shell::StartItem> new_sizes() const override;
    shell::StartAction custom_size() const override;
    std::string custom_size_hint() const override;
    // Each builds its template into a new document.
    std::vector<shell::StartItem> templates() const override;
    // With the packages and card pictures built into the program; a sample the program
    // holds no files of has an empty package and no card.
    std::vector<shell::SampleEntry> sample_list() const override;
    // A guide's demonstration opens a copy of its sample, then takes the editor to the
    // place it explains and points there.
    std::vector<shell::learn::Guide> guides() const override;
    std::vector<std::filesystem::path> recent_files(gui::App& app) const override;
    // Also rewrites "recent.json" when the data folder is known, and has the editor drawn again.
    void remove_recent_file(const std::filesystem::path& path, gui::App& app) override;
    // Opens them in the main window's editor, as the open command does.
    void open_paths(std::vector<std::filesystem::path> paths, gui::WindowHandle window, gui::App& app) override;
    // The package's "thumbnail.png".
    ThumbnailReader thumbnail_reader() const override;
    std::vector<std::string> file_extensions() const override;
    bool offer_welcome() const override { return true; }
    bool applies_reduce_dizore() const override { return true; }
};

}  // namespace editor::controller
