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

// The built program started with pipes on its standard streams. `inherited`, when not
// -1, is handed to it as descriptor kInheritedFd besides them.
class RunningProgram {
public:
    static constexpr int kInheritedFd = 5;

    explicit RunningProgram(const std::vector<std::string>& args, int inherited = -1) {
        ::signal(SIGPIPE, SIG_IGN);
        std::string program = EVALBOX_PROGRAM;
        std::vector<std::string> copies(args);
        std::vector<char*> argv{program.data()};
        for (auto& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        int in[2], out[2], err[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            if (inherited >= 0) {
                if (inherited != kInheritedFd) ::dup2(inherited, kInheritedFd);
                ::fcntl(kInheritedFd, F_SETFD, 0);
            }
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        input_ = in[1];
        output_ = out[0];
        errors_ = err[0];
    }
    ~RunningProgram() {
        close_input();
        for (int fd : {output_, errors_}) {
            if (fd >= 0) ::close(fd);
        }
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t pid() const { return pid_; }

    void write_input(const std::string& bytes) { write_all(input_, bytes); }
    void close_input() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
    }
    void close_output() {
        if (output_ >= 0) ::close(output_);
        output_ = -1;
    }

    // Feeds `input` (from a thread, so that any size fits) and closes it, collects both
    // outputs until they end and waits for the program.
    ProgramRun finish(const std::string& input = "") {
        ProgramRun run;
        std::thread writer([&] {
            write_input(input);
            close_input();
        });
        std::thread errors([&] { run.err = read_all(errors_); });
        if (output_ >= 0) run.out = read_all(output_);
        errors.join();
        writer.join();
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) {
            if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
        }
        pid_ = 0;
        return run;
    }

private:
    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
    int errors_ = -1;
};

// `close_output` closes the reading end of standard output before anything is read.
inline ProgramRun run_program(const std::vector<std::string>& args, const std::string& input,
                              bool close_output = false) {
    RunningProgram program(args);
    if (close_output) program.close_output();
    return program.finish(input);
}

}  // namespace evalbox::testing
