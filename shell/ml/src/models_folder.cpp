/*
 * Places the models folder beside the application's data folder and keeps the GPU choice in a
 * settings.json inside it. Reading the choice looks at the value in ModelsState first, then at the
 * file, and falls back to on; setting it updates the state, the file and the windows in that
 * order.
 */
#include "shell/ml/models_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <span>

#include "platform/atomic_file.hpp"
#include "platform/json_writer.hpp"
#include "shell/app_info.hpp"
#include "shell/data_folder.hpp"
#include "shell/small_file.hpp"

namespace shell {

// Cuts the identifier at its last dot, so "org.example.app" gives "org.example.models", and
// identifiers that differ just in their last part share one folder. Without a dot the whole is
// kept: "app" gives "app.models".
std::string models_folder_name(std::string_view identifier) {
    const std::size_t dot = identifier.rfind('.');
    return std::string(dot == std::string_view::npos ? identifier : identifier.substr(0, dot)) + ".models";
}

std::optional<std::filesystem::path> models_dir() {
    const std::optional<std::filesystem::path> data = data_dir();
    if (!data) return std::nullopt;
    return data->parent_path() / models_folder_name(app().identifier);
}

}  // namespace shell

namespace shell::ml {

namespace {

std::optional<std::filesystem::path> settings_file() {
    auto folder = models_dir();
    if (!folder) return std::nullopt;
    return *folder / "settings.json";
}

}  // namespace

ModelsState& models_state(gui::App& app) { return app.default_global<ModelsState>(); }

bool has_wanted_models(gui::App& app) {
    const ModelsState* state = app.try_global<ModelsState>();
    return state != nullptr && !state->wanted.empty();
}

bool read_gpu_file(const std::filesystem::path& settings_file) {
    // A link reads as no file, as it is never written through.
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(settings_file, error))) return true;
    const std::optional<platform::json::Value> tree = read_json_file(settings_file);
    if (!tree || !tree->is_object()) return true;
    const platform::json::Value& gpu = (*tree)["gpu"];
    // A value of another type, such as 1 or "off", counts as on, like a file that cannot be read.
    return gpu.is_boolean() ? gpu.get<bool>() : true;
}

void write_gpu_file(const std::filesystem::path& settings_file, bool on) {
    std::error_code ignored;
    std::filesystem::create_directories(settings_file.parent_path(), ignored);
    platform::json::Writer json;
    json.begin_object();
    json.key("gpu").boolean(on);
    json.end_object();
    const std::string text = std::move(json).take();
    // Never through a link, and never waiting on a FIFO: the folder is shared.
    const int fd = ::open(settings_file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return;
    struct stat info {};
    // Emptied here and not by a flag at opening, so that the file type is known before anything is
    // changed.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) == 0) {
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        (void)platform::write_all(fd, bytes);  // failures ignored
    }
    ::close(fd);
}

bool gpu_setting(gui::App& app) {
    // A value read from the file is not stored in the state, so the file is read again on each
    // call until set_gpu_setting has run.
    if (const ModelsState* state = app.try_global<ModelsState>(); state != nullptr && state->gpu) return *state->gpu;
    const auto file = settings_file();
    return file ? read_gpu_file(*file) : true;
}

void set_gpu_setting(bool on, gui::App& app) {
    // Set before the file is written: write_gpu_file reports no failure, and the choice then still
    // holds for this run.
    models_state(app).gpu = on;
    if (const auto file = settings_file()) write_gpu_file(*file, on);
    app.refresh_windows();
}

}  // namespace shell::ml
