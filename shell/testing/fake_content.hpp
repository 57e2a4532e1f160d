#pragma once
// Content for the start screen's tests: it opens ".bkinema", ".mov" and ".png" files,
// lists the tasks, sizes, templates, samples and recent files it is given, reads thumbnails
// with the reader it is given and records what it is asked to open; and a host that hands
// it out.

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "shell/app_content.hpp"
#include "shell/default_host.hpp"
#include "shell/path_components.hpp"

namespace shell::home::testing {

class FakeContent final : public AppContent {
public:
    std::string app_icon() const override { return "icons/app.svg"; }
    gui::Hsla app_accent() const override { return accent; }
    std::string craft_name() const override { return "Motion"; }
    std::vector<StartItem> tasks() const override { return task_items; }
    std::vector<StartItem> new_sizes() const override { return size_items; }
    StartAction custom_size() const override { return custom_action; }
    std::string custom_size_hint() const override { return custom_hint; }
    std::vector<StartItem> templates() const override { return template_items; }
    std::vector<SampleEntry> sample_list() const override { return samples; }
    std::vector<learn::Guide> guides() const override { return guide_items; }
    std::vector<std::filesystem::path> recent_files(gui::App&) const override { return recent; }
    // Takes off every entry equal to `path` by components, as the editor does.
    void remove_recent_file(const std::filesystem::path& path, gui::App&) override {
        std::erase_if(recent,
                      [&](const std::filesystem::path& p) { return same_components(p.native(), path.native()); });
    }
    void open_paths(std::vector<std::filesystem::path> paths, gui::WindowHandle window, gui::App&) override {
        opened.push_back(std::move(paths));
        opened_in = window;
    }
    ThumbnailReader thumbnail_reader() const override { return reader; }
    std::vector<std::string> file_extensions() const override { return {"bkinema", "mov", "png"}; }
    bool offer_welcome() const override { return welcome; }
    bool applies_reduce_dizore() const override { return false; }

    gui::Hsla accent;
    std::vector<StartItem> task_items, size_items, template_items;
    StartAction custom_action;
    std::string custom_hint;
    std::vector<SampleEntry> samples;
    std::vector<learn::Guide> guide_items;
    std::vector<std::filesystem::path> recent;
    bool welcome = false;  // offers the welcome sheet
    ThumbnailReader reader = nullptr;
    std::vector<std::vector<std::filesystem::path>> opened;
    gui::WindowHandle opened_in;
};

class ContentHost final : public DefaultHost {
public:
    explicit ContentHost(AppContent* content) : content_(content) {}
    AppContent* content() override { return content_; }
    bool keeps_recent_files() const override { return keeps_recent; }
    bool has_recent_files(gui::App&) const override { return has_recent; }
    void clear_recent_files(gui::App&) override { ++clears; }

    bool keeps_recent = false;
    bool has_recent = false;
    int clears = 0;

private:
    AppContent* content_;
};

}  // namespace shell::home::testing
