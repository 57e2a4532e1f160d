#pragma once
// The models folder that every application of one identifier family shares, its
// "settings.json" with the one key "gpu", and `ModelsState`, the application's record of
// the models it offers (main thread only).

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gui/app/app.hpp"
#include "shell/ml/job_list.hpp"

namespace shell {

// "<family>.models" beside the data folder, the family being the application identifier up
// to its last "." (the whole identifier without one); none without a data folder. Creates
// nothing; any thread, once the application record is registered.
std::optional<std::filesystem::path> models_dir();

// The models folder's name for an application identifier: "org.example.viewer" gives
// "org.example.models", "viewer" gives "viewer.models".
std::string models_folder_name(std::string_view identifier);

}  // namespace shell

namespace shell::ml {

// Where a model's download stands: running with its progress (0 to 1), or the text of the
// last download's failure.
struct DownloadStatus {
    struct Downloading {
        float progress = 0.0f;
        bool operator==(const Downloading&) const = default;
    };
    struct Failed {
        std::string text;
        bool operator==(const Failed&) const = default;
    };
    std::variant<Downloading, Failed> state;

    bool downloading() const { return std::holds_alternative<Downloading>(state); }
    bool operator==(const DownloadStatus&) const = default;
};

// Something waiting for a model's download to end, called in its window with whether the
// model is ready.
struct ModelWaiter {
    gui::WindowHandle window;
    std::function<void(bool ready)> callback;
};

// One per application, a global of the UI framework, created empty on first access.
struct ModelsState {
    std::vector<std::string_view> wanted;  // model ids the models page offers, in order
    std::set<std::string, std::less<>> asking;  // ids with an open download question
    std::optional<bool> gpu;  // the switch's value once set in this run

    // No entry: no download running and no failure to show.
    std::map<std::string, DownloadStatus, std::less<>> statuses;
    // The cancel handle of each download that has not ended.
    std::map<std::string, std::function<void()>, std::less<>> running;
    // Running downloads asked to stop: they end as cancelled even when the last file arrived.
    std::set<std::string, std::less<>> stopping;
    // In the order they were added.
    std::map<std::string, std::vector<ModelWaiter>, std::less<>> waiters;
    // Made by the first download and kept for the run.
    std::shared_ptr<JobList> jobs;
};

ModelsState& models_state(gui::App& app);

// Whether the application said which models it wants (at least one); the state is not made.
bool has_wanted_models(gui::App& app);

// The "gpu" value: the switch's value of this run, else the file's, else true.
bool gpu_setting(gui::App& app);

// Keeps `on` for the run, writes it to "settings.json" (failures ignored) and redraws.
void set_gpu_setting(bool on, gui::App& app);

// The file's "gpu" boolean; true when the file is missing, unreadable or holds anything else.
bool read_gpu_file(const std::filesystem::path& settings_file);

// Replaces the file with {"gpu":<on>}, in place (not atomically); failures are ignored.
void write_gpu_file(const std::filesystem::path& settings_file, bool on);

}  // namespace shell::ml
