/*
 * Checks what the sandbox probes report in an open process and what a confined one may still do.
 * The test process itself stays unconfined: the sandbox is entered in a forked child, which
 * reports through its exit status, or in the built program started through the program fixture.
 * The self-test gives 1 while a probe still gets through and 0 once both are refused. Its network
 * half proves something only when a Listener could take the port.
 */
#include "evalbox/sandbox.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

#include "program_fixture.hpp"

using namespace evalbox;

namespace {

// Listens on 127.0.0.1 at a port (9 needs the privilege to bind low ports); `ok` tells
// whether it could.
class Listener {
public:
    explicit Listener(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // SO_REUSEADDR lets a second Listener take the port while connections of an earlier one
        // linger in TIME_WAIT.
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd_, 4) == 0;
    }
    ~Listener() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

const char* kReadable = "/proc/self/status";

TEST(Sandbox, ProbesSucceedWithoutConfinement) {
    EXPECT_TRUE(can_read_file(kReadable));
    EXPECT_FALSE(can_read_file("/nonexistent/file"));
    EXPECT_FALSE(can_read_file(""));
    // Without the sandbox a readable file makes the self-test fail.
    EXPECT_EQ(sandbox_self_test(kReadable), 1);
    Listener listener(kSelfTestPort);
    if (listener.ok()) {
        EXPECT_TRUE(can_connect_local(kSelfTestPort));
        // The file is missing, so only the connection to the listener can turn the result to 1.
        EXPECT_EQ(sandbox_self_test("/nonexistent/file"), 1);
    }
}

// What a confined process can and cannot do, one bit per check that went as it should.
enum : int {
    kFileRefused = 1 << 0,
    kSocketRefused = 1 << 1,
    kForkRefused = 1 << 2,
    kExecRefused = 1 << 3,
    kThreadRuns = 1 << 4,
    kMemoryGrows = 1 << 5,
    kClockReads = 1 << 6,
    kStreamWrites = 1 << 7,
    kAll = (1 << 8) - 1,
};

int confined_checks() {
    int bits = 0;
    if (::open(kReadable, O_RDONLY) < 0 && (errno == EPERM || errno == EACCES)) bits |= kFileRefused;
    if (::socket(AF_INET, SOCK_STREAM, 0) < 0) bits |= kSocketRefused;
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    if (child < 0) bits |= kForkRefused;
    char* argv[] = {const_cast<char*>("/bin/true"), nullptr};
    if (::execv("/bin/true", argv) < 0) bits |= kExecRefused;
    bool ran = false;
    std::thread([&] { ran = true; }).join();
    if (ran) bits |= kThreadRuns;
    void* big = std::malloc(64u << 20);
    if (big) {
        // Writing the last byte makes the kernel back that page, so the check covers use and not
        // just reservation.
        static_cast<char*>(big)[(64u << 20) - 1] = 1;
        bits |= kMemoryGrows;
    }
    std::free(big);
    timespec ts{};
    if (::clock_gettime(CLOCK_MONOTONIC, &ts) == 0) bits |= kClockReads;
    // A write of no bytes tests the call without leaving output behind.
    if (::write(STDERR_FILENO, "", 0) == 0) bits |= kStreamWrites;
    return bits;
}

TEST(Sandbox, ConfinedProcessKeepsItselfAndIsRefusedTheRest) {
    pid_t pid = ::fork();
    if (pid == 0) {
        // 255 stands for a sandbox that could not be applied. A failed check exits with 100 plus
        // the low seven bits, at most 227, so the two stay distinct; if only the file check fails,
        // that is 100 + 126 = 226.
        if (!apply_sandbox()) ::_exit(255);
        ::_exit(confined_checks() == kAll ? 0 : 100 + (confined_checks() & 0x7F));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Sandbox, SelfTestOfTheProgramFindsBothProbesRefused) {
    Listener listener(kSelfTestPort);
    if (!listener.ok()) std::fprintf(stderr, "note: nothing listens on port 9; only the file probe is proven\n");
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--sandbox-self-test", kReadable}, {"--memory-mb", "16", "--sandbox-self-test", kReadable}}) {
        auto run = evalbox::testing::run_program(args, "");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
    }
}

TEST(Sandbox, TheProgramClosesDescriptorsItInherits) {
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    evalbox::testing::RunningProgram program({}, fds[1]);
    ::close(fds[1]);
    // While the program waits for its first request, its copy is the only write end left:
    // the pipe ends only if the program closed it.
    pollfd ready{fds[0], POLLIN, 0};
    // Closing the last write end raises a hangup, which poll counts as ready; with a copy still
    // open it would wait out the five seconds and return 0.
    EXPECT_EQ(::poll(&ready, 1, 5000), 1);
    char byte = 0;
    if (ready.revents != 0) {
        EXPECT_EQ(::read(fds[0], &byte, 1), 0);
    }
    // 0 means the child is still running, so the pipe ended because the program closed its copy
    // and not because it exited.
    EXPECT_EQ(::waitpid(program.pid(), nullptr, WNOHANG), 0);
    EXPECT_EQ(program.finish().status, 0);
    ::close(fds[0]);
}

}  // namespace
