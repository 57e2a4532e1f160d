#pragma once
// The application's content as the shell's start screen, learn panel and Settings window
// read it, borrowed from the `Host` for one call. Every list is made afresh at each call, in
// the UI language in force.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/color.hpp"
#include "shell/guide.hpp"
#include "shell/sample_entry.hpp"
#include "shell/start_item.hpp"

namespace shell {

class AppContent {
public:
    // A package's preview picture bytes, or none on any failure.
    using ThumbnailReader = std::optional<std::vector<std::uint8_t>> (*)(const std::filesystem::path& package);

    virtual ~AppContent() = default;

    virtual std::string app_icon() const = 0;  // an icon asset name
    virtual gui::Hsla app_accent() const = 0;
    virtual std::string craft_name() const = 0;  // in the current UI language
    // The guided tasks, in the order shown.
    virtual std::vector<StartItem> tasks() const = 0;
    // The sizes a new composition can start from, in the order shown.
    virtual std::vector<StartItem> new_sizes() const = 0;
    // The action of the tile for a composition of the user's own size.
    virtual StartAction custom_size() const = 0;
    virtual std::string custom_size_hint() const = 0;
    // The ready-made designs of the Templates page, in the order shown.
    virtual std::vector<StartItem> templates() const = 0;
    // The sample projects, in the order shown.
    virtual std::vector<SampleEntry> sample_list() const = 0;
    // The learn guides, in the order listed.
    virtual std::vector<learn::Guide> guides() const = 0;
    // The recent documents, newest first; empty without an editor.
    virtual std::vector<std::filesystem::path> recent_files(gui::App& app) const = 0;
    virtual void remove_recent_file(const std::filesystem::path& path, gui::App& app) = 0;
    // Opens the paths once the current event is handled.
    virtual void open_paths(std::vector<std::filesystem::path> paths, gui::WindowHandle window, gui::App& app) = 0;
    // A plain function without state, safe on a background thread.
    virtual ThumbnailReader thumbnail_reader() const = 0;
    // The file-name extensions of the kinds of file the application opens, without the dot.
    virtual std::vector<std::string> file_extensions() const = 0;
    virtual bool offer_welcome() const = 0;
    virtual bool applies_reduce_dizore() const = 0;

    // Whether the path's extension is one of `file_extensions`, ignoring ASCII case: the text
    // after the last "." of the file name, when that dot is not the name's first character;
    // one that is not valid UTF-8 matches nothing. The file name is the last component, as
    // paths compare: a trailing separator or "." part makes no difference.
    bool can_open(const std::filesystem::path& path) const;
};

}  // namespace shell
