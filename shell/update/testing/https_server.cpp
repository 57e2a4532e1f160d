/*
 * Runs a Python HTTPS server as a child process for the tests. start has a script make
 * certificates in a private folder, spawns the server with pipes on its input and output, and
 * reads the port from its first line. The object it returns owns the folder, the child and the
 * write end of the input pipe, and that pipe controls how long the server lives. Tests hand files
 * to the server and read its request log through the folder.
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

// Spawns `args` with its standard input on `in` and its output on `out` (the test's own
// where -1).
pid_t spawn(std::vector<std::string> args, int in = -1, int out = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const platform::ScopeGuard done([&] { posix_spawn_file_actions_destroy(&actions); });
    // The duplicate made in the child does not carry the close-on-exec flag, so the child keeps
    // this end while the original pipe descriptors close when the program starts.
    if (in >= 0) posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which is taken by value so that they are
    // writable and live until the spawn is done.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

int wait_for(pid_t pid) {
    int status = 0;
    // Also reaps the child. One ended by a signal has no exit code and counts as -1.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The first line the server writes: its port. Waits at most ten seconds.
std::optional<int> read_port(int fd) {
    std::string line;
    char c = 0;
    pollfd ready{fd, POLLIN, 0};
    while (::poll(&ready, 1, 10'000) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
    // c still holds the last byte read, so anything but a newline means that the output ended, a
    // read failed or ten seconds passed without a byte.
    if (c != '\n' || line.empty()) return std::nullopt;
    return std::stoi(line);
}

}  // namespace

tl::expected<std::unique_ptr<HttpsServer>, std::string> HttpsServer::start() {
    auto folder = platform::PrivateFolder::create("answer-server");
    if (!folder) return tl::unexpected(std::string("no private folder"));
    const std::string where = folder->path().string();
    const pid_t maker = spawn({"sh", (kScript.parent_path() / "make_certificates.sh").string(), where});
    // The server is given the paths of these files, so they must exist before it starts.
    if (maker < 0 || wait_for(maker) != 0) return tl::unexpected(std::string("the certificates could not be made"));

    // The server reads its input until it ends: when this process goes, however it goes, the
    // write end closes and the server stops.
    int input[2];
    int output[2];
    // Without close-on-exec the server would inherit the write end of its own input, and would
    // never see that input end.
    if (::pipe2(input, O_CLOEXEC) != 0) return tl::unexpected(std::string("no pipe"));
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return tl::unexpected(std::string("no pipe"));
    }
    const platform::ScopeGuard close_output([&] { ::close(output[0]); });
    const pid_t pid =
        spawn({"python3", kScript.string(), where, where + "/server.pem", where + "/server.key"}, input[0], output[1]);
    ::close(input[0]);
    ::close(output[1]);
    if (pid < 0) {
        ::close(input[1]);
        return tl::unexpected(std::string("python3 could not start"));
    }
    // The parent's copy of the output's write end is closed by now, so a server that dies early
    // ends this read at once.
    const auto port = read_port(output[0]);
    if (!port) {
        ::close(input[1]);
        ::kill(pid, SIGTERM);
        wait_for(pid);
        return tl::unexpected(std::string("the server gave no port"));
    }
    // The constructor is private, which rules out std::make_unique. From here on the object owns
    // input[1].
    return std::unique_ptr<HttpsServer>(new HttpsServer(std::move(*folder), pid, *port, input[1]));
}

// The pipe must close before the wait: the server runs until its input ends, so the other order
// would block forever. The folder is a member and goes only after this body, when the server has
// exited.
HttpsServer::~HttpsServer() {
    ::close(input_);
    wait_for(pid_);
}

std::string HttpsServer::url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/" + std::string(path);
}

void HttpsServer::put(const std::string& name, std::string_view text) const {
    std::error_code ignored;
    std::filesystem::create_directories((folder_ / name).parent_path(), ignored);
    std::ofstream(folder_ / name, std::ios::binary) << text;
}

std::string HttpsServer::requests() const {
    // If there is no log yet, the stream fails to open and the result is an empty string.
    std::ifstream in(folder_ / "requests.log", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace shell::update::testing
