#pragma once
// The tests' HTTPS server on 127.0.0.1 (server/answer_server.py), with a certificate
// authority of its own made for the run in a private folder. See the script for its routes.
// The server ends when this object closes the pipe to its input, or when the test process
// dies.

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/private_folder.hpp"

namespace shell::update::testing {

class HttpsServer {
public:
    // A running server, or the reason there is none.
    static tl::expected<std::unique_ptr<HttpsServer>, std::string> start();
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    // "https://127.0.0.1:<port>/<path>".
    std::string url(std::string_view path) const;
    // The authority that signed the server's certificate.
    std::string ca_file() const { return (folder_ / "ca.pem").string(); }
    // Stores `text` as <name> in the server's folder, making the folders on its way: a
    // plain <name> is served as /file/<name>, "model/<path>" as /model/<path>.
    void put(const std::string& name, std::string_view text) const;
    // The paths and headers of the requests so far.
    std::string requests() const;

private:
    HttpsServer(platform::PrivateFolder folder, pid_t pid, int port, int input)
        : folder_(std::move(folder)), pid_(pid), port_(port), input_(input) {}
    platform::PrivateFolder folder_;
    pid_t pid_;
    int port_;
    int input_;  // the write end of the server's standard input
};

}  // namespace shell::update::testing
