#pragma once
// The open-request channel: files the running copy is asked to open after it started. A
// later start in the application mode hands its files over as file URLs, one per line,
// through the single-instance socket, and ends; the running copy's listener passes each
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

// What this start is among the copies of this user.
struct InstanceRole {
    bool handed_over = false;  // the running copy took this start's files: nothing is left to do
    std::optional<platform::InstanceListener> listener;  // this start is the copy later starts hand theirs to
};

// Hands `paths` (possibly none) to the copy already running for this user, or, when none
// runs, becomes that copy. Neither when the socket cannot be had (no private folder for it,
// or a running copy that does not answer): this start then goes on and takes no requests.
InstanceRole hand_over_or_listen(const std::vector<std::string>& paths);

// Passes the files of later starts, those that came before this call first, to
// `open_request_handler` on the UI thread.
void take_open_requests(platform::InstanceListener& listener, gui::App& app, OpenRequests::Sender sender);

}  // namespace startup
