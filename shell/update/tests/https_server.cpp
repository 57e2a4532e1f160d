/*
 * Runs a Python HTTPS server as a child process for tests and ends it together with its owner
 * object. Starting it makes a private folder, lets a shell script put the certificates there, then
 * spawns the server with its output on a pipe and reads the port from the first line. Test and
 * server share the folder: files are put into it and the request log is read from it.
 */
#include "https_server.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/scope_guard.hpp"

extern char** environ;

namespace shell::update::testing {

namespace {

const std::filesystem::path kScript = KINEMA_ANSWER_SERVER;

// Spawns `args` with its standard output on `out` (or the test's own when -1).
pid_t spawn(std::vector<std::string> args, int out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const platform::ScopeGuard done([&] { posix_spawn_file_actions_destroy(&actions); });
    // The copy made by dup2 does not inherit close-on-exec, so the child keeps its output while
    // the pipe's own descriptors, opened with O_CLOEXEC, close at exec.
    if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, which is taken by value so that they are
    // writable and stay alive until the spawn call returns.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Gives the exit code, or -1 when the wait fails or a signal ended the child.
int wait_for(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The first line the server writes: its port. Waits at most ten seconds.
std::optional<int> read_port(int fd) {
    std::string line;
    char c = 0;
    pollfd ready{fd, POLLIN, 0};
    while (::poll(&ready, 1, 10'000) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
    // `c` still holds the last byte read, so "4433" followed by end of file leaves '3' here and
    // counts as no port.
    if (c != '\n' || line.empty()) return std::nullopt;
    return std::stoi(line);
}

}  // namespace

tl::expected<std::unique_ptr<HttpsServer>, std::string> HttpsServer::start() {
    auto folder = platform::PrivateFolder::create("answer-server");
    if (!folder) return tl::unexpected(std::string("no private folder"));
    const std::string where = folder->path().string();
    const pid_t maker = spawn({"sh", (kScript.parent_path() / "make_certificates.sh").string(), where}, -1);
    if (maker < 0 || wait_for(maker) != 0) return tl::unexpected(std::string("the certificates could not be made"));

    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return tl::unexpected(std::string("no pipe"));
    const platform::ScopeGuard close_read([&] { ::close(pipe_fds[0]); });
    // The parent closes its write end right after this spawn. Otherwise the pipe would stay open
    // after a server that died early, and read_port would wait for its timeout instead of seeing
    // end of file.
    const pid_t pid =
        spawn({"python3", kScript.string(), where, where + "/server.pem", where + "/server.key"}, pipe_fds[1]);
    ::close(pipe_fds[1]);
    if (pid < 0) return tl::unexpected(std::string("python3 could not start"));
    const auto port = read_port(pipe_fds[0]);
    if (!port) {
        ::kill(pid, SIGTERM);
        wait_for(pid);
        return tl::unexpected(std::string("the server gave no port"));
    }
    return std::unique_ptr<HttpsServer>(new HttpsServer(std::move(*folder), pid, *port));
}

HttpsServer::~HttpsServer() {
    ::kill(pid_, SIGTERM);
    // The destructor's body runs before the members are destroyed, so the child is reaped before
    // `folder_` goes.
    wait_for(pid_);
}

std::string HttpsServer::url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/" + std::string(path);
}

void HttpsServer::put(const std::string& name, std::string_view text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
}

std::string HttpsServer::requests() const {
    // If the log does not exist yet, the stream yields nothing and the result is an empty string,
    // so this can be polled before the first request.
    std::ifstream in(folder_ / "requests.log", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace shell::update::testing
