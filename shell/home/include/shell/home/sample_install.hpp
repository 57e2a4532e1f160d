#pragma once
// Choosing a sample project: a fresh copy goes into "samples" in the data folder (see
// `copy_sample`) and the application is asked to open it. Runs synchronously on the main
// thread, inside the handler that asked for it; never fails towards its caller.

#include <string_view>

#include "gui/app/app.hpp"
#include "shell/sample_entry.hpp"

namespace shell::home {

// Copies `sample` and hands the copy to the host's `open_paths`. Without a data folder
// nothing happens; a failed copy is logged under "shell::home::view" and told in a toast;
// without content from the host the copy stays and nothing opens.
void install_sample(const SampleEntry& sample, gui::WindowHandle window, gui::App& app);

}  // namespace shell::home

namespace shell::learn {

// Kept in shell/home: it installs through `install_sample`, and the learn panel builds on shell/home.

// Installs the host's sample whose id is `id`, as a guide's demonstration asks; without
// one, the warning "no sample {id}" under "shell::learn" and nothing else.
void open_sample(std::string_view id, gui::WindowHandle window, gui::App& app);

}  // namespace shell::learn
