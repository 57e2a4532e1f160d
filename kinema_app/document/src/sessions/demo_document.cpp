/*
 * Opens the demo project, making its file first in the background unless it is already open. The
 * background step returns a second function, which opens the result or shows the error as a toast.
 */
#include "document/sessions/demo_document.hpp"

#include <filesystem>
#include <string>
#include <utility>

#include "document/demo/ensure_demo_project.hpp"
#include "document/sessions/file_extension.hpp"
#include "document/sessions/opening.hpp"
#include "platform/placeholders.hpp"
#include "row_text.hpp"

namespace document {

namespace {

void demo_not_made(DocumentHost& host, const std::string& error) {
    host.show_toast(
        platform::fill_placeholders(model::ui_strings().text(model::UiRow::DemoNotMade), {{"error", error}}));
}

}  // namespace

void open_demo_project(Documents& documents, DocumentHost& host) {
    auto folder = demo_folder(host.data_folder());
    if (!folder) {
        demo_not_made(host, folder.error());
        return;
    }
    const std::filesystem::path file =
        *folder / (row_text(model::UiRow::DemoFileName) + "." + std::string(kPackageExtension));
    // An open demo goes straight to open_path, without ensure_demo_project touching its file.
    if (find_open_document(documents, file)) {
        open_path(documents, host, file);
        return;
    }
    // Documents and host are captured by reference, so both must outlive the background work. The
    // folder is moved in, its last use here being the path above.
    host.run_in_background([&documents, &host, folder = std::move(*folder)]() -> std::function<void()> {
        auto made = ensure_demo_project(folder);
        return [&documents, &host, made = std::move(made)] {
            if (made) open_path(documents, host, *made);
            else demo_not_made(host, made.error());
        };
    });
}

}  // namespace document
