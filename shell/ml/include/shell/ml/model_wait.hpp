#pragma once
// Waiting for a model that an editor command needs: at once when it is installed, else
// after a download that the user is asked for once, however many wait meanwhile.
// UI thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "gui/app/app.hpp"
#include "shell/ml/catalogue.hpp"

namespace shell::ml {

struct ModelWaitSetup {
    std::shared_ptr<const ModelCatalogue> catalogue;
    std::optional<std::filesystem::path> models_dir;  // none: no model is installed
    // Starts the download once the user agreed.
    std::function<void(gui::App& app, std::string_view id)> download;
};

// The process's catalogue and models folder, downloading with `download_model`.
ModelWaitSetup default_model_wait_setup();

// Calls `callback` with ready true at once when the model is installed. Drops it silently
// when the catalogue lacks the model or the model is not made for this computer. Otherwise
// queues it in `window` until the model's download ends; when no question is open and no
// download runs, asks in `window` whether to download, and on any answer but "Download"
// calls every queued waiter of the model with ready false.
void wait_for_model(gui::App& app, gui::WindowHandle window, std::string_view id,
                    std::function<void(bool ready)> callback, const ModelWaitSetup& setup);

// The same with `default_model_wait_setup`.
void wait_for_model(gui::App& app, gui::WindowHandle window, std::string_view id,
                    std::function<void(bool ready)> callback);

}  // namespace shell::ml
