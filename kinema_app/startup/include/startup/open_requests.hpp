#pragma once
// The open-request channel: files the running copy is asked to open after it started. A
// later start in the application mode with files to open hands them over as file URLs,
// one per line, through the single-instance socket; the running copy's listener passes each
// message to `open_request_handler` on the UI thread, which sends its paths on the channel.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/app/executor.hpp"
#include "platform/single_instance.hpp"

namespace startup {

// Each message: the paths of one request, in its order.
using OpenRequests = gui::Channel<std::vector<std::string>>;

// Sends the paths of `urls` as one message, without waiting: URLs that name no local file
// are dropped, and a request left with none still sends its empty list.
void open_request_handler(const OpenRequests::Sender& sender, const std::vector<std::string>& urls);

// The socket message for `paths`: each made absolute against the working folder, as a file
// URL, one per line.
std::string open_request_message(const std::vector<std::string>& paths);

// The URLs of a message, one per line.
std::vector<std::string> urls_of_open_request(std::string_view message);

// Hands `paths` to the copy already running for this user; true when it took them, and the
// program then has nothing left to do. Any failure lets this start go on.
bool hand_over_to_running_copy(const std::vector<std::string>& paths);

// Listens for later starts for the life of the result, passing their files to
// `open_request_handler` on the UI thread. None when the socket cannot be had (another
// copy answers on it, or there is no private folder for it): this copy then takes no
// requests.
std::optional<platform::InstanceListener> listen_for_open_requests(gui::App& app, OpenRequests::Sender sender);

}  // namespace startup
