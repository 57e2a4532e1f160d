#include "evalbox/sandbox.hpp"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/scope_guard.hpp"

namespace evalbox {
namespace {

// System calls the serving process needs: the standard streams, memory, threads,
// clocks, sleeping, signals to itself and its own end.
constexpr int kAllowed[] = {
    SCMP_SYS(read),
    SCMP_SYS(write),
    SCMP_SYS(readv),
    SCMP_SYS(writev),
    SCMP_SYS(close),
    SCMP_SYS(fstat),
    SCMP_SYS(lseek),
    SCMP_SYS(mmap),
    SCMP_SYS(munmap),
    SCMP_SYS(mprotect),
    SCMP_SYS(mremap),
    SCMP_SYS(madvise),
    SCMP_SYS(brk),
    SCMP_SYS(futex),
    SCMP_SYS(set_robust_list),
    SCMP_SYS(get_robust_list),
    SCMP_SYS(rseq),
    SCMP_SYS(set_tid_address),
    SCMP_SYS(sched_yield),
    SCMP_SYS(rt_sigaction),
    SCMP_SYS(rt_sigprocmask),
    SCMP_SYS(rt_sigreturn),
    SCMP_SYS(sigaltstack),
    SCMP_SYS(restart_syscall),
    SCMP_SYS(clock_gettime),
    SCMP_SYS(clock_getres),
    SCMP_SYS(gettimeofday),
    SCMP_SYS(time),
    SCMP_SYS(nanosleep),
    SCMP_SYS(clock_nanosleep),
    SCMP_SYS(getpid),
    SCMP_SYS(gettid),
    SCMP_SYS(getrandom),
    SCMP_SYS(exit),
    SCMP_SYS(exit_group),
};

// A test of a call's first argument.
scmp_arg_cmp first_arg(scmp_compare op, scmp_datum_t a, scmp_datum_t b = 0) {
    scmp_arg_cmp cmp{};
    cmp.arg = 0;
    cmp.op = op;
    cmp.datum_a = a;
    cmp.datum_b = b;
    return cmp;
}

std::string seccomp_error(int rc) { return std::strerror(-rc); }

tl::expected<void, std::string> add_rules(scmp_filter_ctx ctx) {
    for (int call : kAllowed) {
        if (int rc = seccomp_rule_add(ctx, SCMP_ACT_ALLOW, call, 0); rc < 0) {
            return tl::unexpected(seccomp_error(rc));
        }
    }
    const auto self = static_cast<scmp_datum_t>(::getpid());
    // Threads, never processes; clone3 hides its flags, so it reports "not here" and
    // the C library falls back to clone.
    const struct {
        int call;
        scmp_arg_cmp cmp;
    } conditional[] = {
        {SCMP_SYS(clone), first_arg(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD)},
        {SCMP_SYS(tgkill), first_arg(SCMP_CMP_EQ, self)},
        {SCMP_SYS(kill), first_arg(SCMP_CMP_EQ, self)},
        {SCMP_SYS(prctl), first_arg(SCMP_CMP_EQ, PR_SET_NAME)},
    };
    for (const auto& rule : conditional) {
        if (int rc = seccomp_rule_add(ctx, SCMP_ACT_ALLOW, rule.call, 1, rule.cmp); rc < 0) {
            return tl::unexpected(seccomp_error(rc));
        }
    }
    if (int rc = seccomp_rule_add(ctx, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0); rc < 0) {
        return tl::unexpected(seccomp_error(rc));
    }
    return {};
}

// Descriptors the process inherited would stay usable under the filter, which refuses
// only opening new ones. The kernel closes them at once where it can; otherwise those
// listed in /proc/self/fd are closed, and without that every number below the limit.
void close_inherited_descriptors() {
    constexpr int kFirst = STDERR_FILENO + 1;
    if (::close_range(kFirst, ~0U, 0) == 0) return;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        // Listed first: closing while the directory is read would change it.
        std::vector<int> open;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            int fd = -1;
            if (std::from_chars(name.data(), name.data() + name.size(), fd).ec == std::errc{} && fd >= kFirst &&
                fd != ::dirfd(dir)) {
                open.push_back(fd);
            }
        }
        ::closedir(dir);
        for (int fd : open) ::close(fd);
        return;
    }
    rlimit limit{};
    const rlim_t end = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? std::min<rlim_t>(limit.rlim_cur, INT_MAX) : 1024;
    for (int fd = kFirst; static_cast<rlim_t>(fd) < end; ++fd) ::close(fd);
}

}  // namespace

tl::expected<void, std::string> apply_sandbox() {
    close_inherited_descriptors();
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return tl::unexpected(std::string(std::strerror(errno)));
    // Everything not allowed fails with EPERM: files, sockets, new processes.
    scmp_filter_ctx ctx = seccomp_init(SCMP_ACT_ERRNO(EPERM));
    if (!ctx) return tl::unexpected(std::string("unknown"));
    platform::ScopeGuard release([ctx] { seccomp_release(ctx); });
    if (auto added = add_rules(ctx); !added) return added;
    if (int rc = seccomp_load(ctx); rc < 0) return tl::unexpected(seccomp_error(rc));
    return {};
}

bool can_read_file(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[4096];
    bool ok = true;
    for (;;) {
        ssize_t got = ::read(fd, buf, sizeof buf);
        if (got > 0) continue;
        if (got < 0 && errno == EINTR) continue;
        ok = got == 0;
        break;
    }
    ::close(fd);
    return ok;
}

bool can_connect_local(std::uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

int sandbox_self_test(const std::string& path) {
    bool read = can_read_file(path);
    bool connected = can_connect_local(kSelfTestPort);
    return read || connected ? 1 : 0;
}

}  // namespace evalbox
