#pragma once
// Runs the built helper program with arguments and standard input, and collects its
// standard output, standard error and how it ended.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "pipe_fixture.hpp"

namespace evalbox::testing {

struct ProgramRun {
    int status = -1;  // exit status, or -1 when ended by a signal
    int signal = 0;
    std::string out;
    std::string err;

    // The JSON texts of the answer frames on standard output; "(bad frame)" where the
    // output does not split into frames.
    std::vector<std::string> answers() const {
        std::vector<std::string> texts;
        std::size_t at = 0;
        while (at < out.size()) {
            if (out.size() - at < 8 || out.compare(at, 4, "EXP1") != 0) return {"(bad frame)"};
            std::uint32_t n = 0;
            for (int i = 0; i < 4; ++i) n |= std::uint32_t(static_cast<unsigned char>(out[at + 4 + i])) << (8 * i);
            if (out.size() - at - 8 < n) return {"(bad frame)"};
            texts.push_back(out.substr(at + 8, n));
            at += 8 + n;
        }
        return texts;
    }
};

inline std::string read_all(int fd) {
    std::string out;
    char buf[65536];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    return out;
}

// `close_output` closes the reading end of standard output before anything is read.
inline ProgramRun run_program(const std::vector<std::string>& args, const std::string& input,
                              bool close_output = false) {
    ::signal(SIGPIPE, SIG_IGN);
    std::string program = EVALBOX_PROGRAM;
    std::vector<std::string> copies(args);
    std::vector<char*> argv{program.data()};
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    int in[2], out[2], err[2];
    ProgramRun run;
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return run;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    if (close_output) ::close(out[0]);
    std::thread writer([fd = in[1], &input] {
        std::size_t done = 0;
        while (done < input.size()) {
            ssize_t w = ::write(fd, input.data() + done, input.size() - done);
            if (w <= 0) break;
            done += static_cast<std::size_t>(w);
        }
        ::close(fd);
    });
    std::thread errors([&] { run.err = read_all(err[0]); });
    if (!close_output) {
        run.out = read_all(out[0]);
        ::close(out[0]);
    }
    errors.join();
    writer.join();
    ::close(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

}  // namespace evalbox::testing
