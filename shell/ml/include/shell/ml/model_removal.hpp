#pragma once
// Deleting a downloaded model from the models page.

#include <string_view>

#include "gui/app/app.hpp"

namespace shell::ml {

// Removes the model's whole name folder, every version in it, from the models folder; the
// model it needs stays. An unknown id or no models folder does nothing; a failed removal is
// logged as a warning. Every window is refreshed in every case. Main thread.
void delete_model(std::string_view id, gui::App& app);

}  // namespace shell::ml
