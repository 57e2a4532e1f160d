/*
 * Chooses the session folder during static initialization, registers it with the shell and gives
 * the same path to each later caller.
 */
#include "document/testing/session_folder_cell.hpp"

#include <cstdlib>
#include <optional>

#include "platform/private_folder.hpp"
#include "shell/session_folder.hpp"

namespace document::testing {

namespace {

std::optional<std::filesystem::path> make_cell() {
    // Checked first, so it wins over KINEMA_SESSION_FOLDER when both are set.
    if (std::getenv("KINEMA_NO_SESSION_FOLDER")) {
        shell::set_session_folder(std::nullopt);
        return std::nullopt;
    }
    std::filesystem::path path;
    if (const char* named = std::getenv("KINEMA_SESSION_FOLDER")) {
        path = named;
    } else {
        // Static, so the folder object outlives this call, as the returned path points inside it.
        static const platform::PrivateFolder folder = platform::PrivateFolder::create("autosave-test").value();
        path = folder / "recovery" / "0123456789abcdef";
    }
    std::filesystem::create_directories(path);
    shell::set_session_folder(shell::SessionFolder{path, -1});
    return path;
}

// Set before any test runs.
const std::optional<std::filesystem::path> cell = make_cell();

}  // namespace

std::optional<std::filesystem::path> session_folder_path() {
    if (cell) std::filesystem::create_directories(*cell);
    return cell;
}

}  // namespace document::testing
