#include "platform/spawn_apart.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"

namespace platform {
namespace {

// The child reports its session, what it ignores and blocks, and its open descriptors.
TEST(SpawnApart, StartsTheProgramInASessionOfItsOwnWithNothingOfOurs) {
    auto folder = PrivateFolder::create("spawn-apart").value();
    const std::string report = (folder.path() / "report").native();
    // Not close-on-exec, and far from the descriptors the shell takes for itself.
    const int opened = ::open("/dev/null", O_RDONLY);
    const int ours = ::fcntl(opened, F_DUPFD, 200);
    ::close(opened);
    ASSERT_GE(ours, 200);
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGUSR1, &ignore, &before), 0);
    sigset_t blocked, old_mask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR2);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &old_mask), 0);

    const std::string script =
        "{ cut -d' ' -f6 /proc/$$/stat; grep -E '^Sig(Ign|Blk)' /proc/$$/status; "
        "ls /proc/$$/fd; } > " +
        report;
    auto pid = spawn_apart({"/bin/sh", {"-c", script}, {}, false});
    ::sigaction(SIGUSR1, &before, nullptr);
    ::pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    ::close(ours);
    ASSERT_TRUE(pid) << pid.error();
    int status = 0;
    ASSERT_EQ(::waitpid(*pid, &status, 0), *pid);
    EXPECT_EQ(status, 0);

    const std::string text = testing::text_of(report);
    EXPECT_EQ(text.substr(0, text.find('\n')), std::to_string(*pid)) << text;  // it leads its session
    // Masks of signal n at bit n - 1; glibc keeps signals 32 and 33 for itself.
    const auto mask = [&](const char* name) {
        const auto at = text.find(name);
        return at == std::string::npos ? ~0ull : std::stoull(text.substr(at + 8, 16), nullptr, 16) & 0x7FFF'FFFFull;
    };
    EXPECT_EQ(mask("SigIgn:\t"), 0u) << text;
    EXPECT_EQ(mask("SigBlk:\t"), 0u) << text;
    EXPECT_EQ(text.find("\n" + std::to_string(ours) + "\n"), std::string::npos) << text;
}

TEST(SpawnApart, SaysWhyAProgramDidNotStart) {
    auto pid = spawn_apart({"/no/such/program", {}, {}, false});
    ASSERT_FALSE(pid);
    EXPECT_EQ(pid.error(), "posix_spawn: No such file or directory");
}

}  // namespace
}  // namespace platform
