/*
 * Passes files from a later start of the app to the one already running. hand_over_or_listen sends
 * the paths as file URLs, one per line, or becomes the listener; take_open_requests splits
 * incoming messages and sends the paths on to the app.
 */
#include "startup/open_requests.hpp"

#include <filesystem>
#include <system_error>
#include <variant>

#include "platform/file_url.hpp"
#include "platform/log.hpp"
#include "shell/app_info.hpp"
#include "shell/data_folder.hpp"
#include "startup/log_targets.hpp"

namespace startup {

namespace {

namespace fs = std::filesystem;

// Without $XDG_RUNTIME_DIR, the file in the data folder that names the socket's folder.
constexpr std::string_view kFolderNote = "instance-folder";

// No socket is not an error for the caller, so the reason is logged at Debug only.
std::optional<fs::path> socket_path() {
    const auto data = shell::data_dir();
    const fs::path note = data ? *data / kFolderNote : fs::path();
    auto socket = platform::instance_socket_path(shell::app().identifier, note);
    if (!socket) {
        platform::log::write(platform::log::Level::Debug, kStartupLog,
                             "no instance socket: " + socket.error().display());
        return std::nullopt;
    }
    return *socket;
}

}  // namespace

void open_request_handler(const OpenRequests::Sender& sender, const std::vector<std::string>& urls) {
    std::vector<std::string> paths;
    for (const std::string& url : urls) {
        // URLs that do not give a file path are dropped, so the list sent may be empty.
        if (auto path = platform::path_of_file_url(url)) paths.push_back(std::move(*path));
    }
    sender.send(std::move(paths));
}

std::string open_request_message(const std::vector<std::string>& paths) {
    std::string message;
    for (const std::string& path : paths) {
        std::error_code failed;
        // The receiving process may have another working folder, so a relative path must be
        // resolved here.
        const fs::path absolute = fs::absolute(path, failed);
        if (!message.empty()) message += '\n';
        message += platform::file_url_of_path(failed ? path : absolute.native());
    }
    return message;
}

// "a\nb" gives two URLs; a closing line break adds no empty one.
std::vector<std::string> urls_of_open_request(std::string_view message) {
    std::vector<std::string> urls;
    while (!message.empty()) {
        const std::size_t end = message.find('\n');
        urls.emplace_back(message.substr(0, end));
        message = end == std::string_view::npos ? std::string_view() : message.substr(end + 1);
    }
    return urls;
}

InstanceRole hand_over_or_listen(const std::vector<std::string>& paths) {
    const auto socket = socket_path();
    // Without a socket this start carries on alone.
    if (!socket) return {};
    auto role = platform::hand_over_or_listen(*socket, open_request_message(paths));
    if (!role) {
        platform::log::write(platform::log::Level::Warn, kStartupLog,
                             "neither handing over nor listening for later starts: " + role.error().display());
        return {};
    }
    if (auto* listener = std::get_if<platform::InstanceListener>(&*role)) return {false, std::move(*listener)};
    return {true, std::nullopt};
}

void take_open_requests(platform::InstanceListener& listener, gui::App& app, OpenRequests::Sender sender) {
    listener.receive_with([post = app.poster(), sender = std::move(sender)](std::string message) {
        // The work is posted to the app rather than done in the callback, and each post copies the
        // sender because more messages may follow.
        post([sender, urls = urls_of_open_request(message)](gui::App&) { open_request_handler(sender, urls); });
        return true;
    });
}

}  // namespace startup
