// Expression jobs per second through the helper program's pipes: one request of 100
// jobs, each asking for 240 times, answered by a running `evalbox` whose contexts are
// warm after the first request. The program is the one built beside this benchmark.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

// build/bench/evalbox_bench -> build/evalbox/evalbox
std::string program_path() {
    char self[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, n > 0 ? static_cast<std::size_t>(n) : 0);
    path.resize(path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
    path.resize(path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
    return path + "/evalbox/evalbox";
}

std::string frame(const std::string& text) {
    std::string out = "EXP1";
    const auto n = static_cast<std::uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
    return out + text;
}

// Sources the editor sends most, on an animated position with a keyed layer transform.
std::string request() {
    const char* sources[] = {
        "wiggle(2, 30)",
        "loopOut('cycle')",
        "add(value, [Math.sin(time * 3) * 50, 0])",
        "linear(time, 0, 10, [0, 0], thisComp.width)",
        "var p = transform.position; [p[0] + index * 10, p[1]]",
    };
    const std::string keys =
        R"({"keys":[{"t":0,"v":[0,0]},{"t":2,"v":[300,120],"interp_in":"bezier","interp_out":"bezier"},)"
        R"({"t":5,"v":[640,360]}],"spatial":true})";
    const std::string prop = R"({"value":{"type":"vec2","param":)" + keys + R"(},"unit":1,"dims":2})";
    std::string times = "[";
    for (int i = 0; i < 240; ++i) times += (i ? "," : "") + std::to_string(i / 24.0);
    times += "]";
    std::string text = R"({"type":"evaluate","jobs":[)";
    for (int j = 0; j < 100; ++j) {
        if (j) text += ",";
        text += R"({"id":)" + std::to_string(j) + R"(,"source":")" + sources[j % 5] + " // variant " +
                std::to_string(j % 20 / 5) + R"(","prop":)" + prop + R"(,"times":)" + times +
                R"(,"layer":{"index":)" + std::to_string(j) +
                R"(,"name":"Layer","in_point":0,"out_point":10,"start":0,"transform":{"position":)" + prop +
                R"(}},"comp":{"name":"Main","width":1920,"height":1080,"duration":10,"frame_duration":0.04},)"
                R"("seed":)" + std::to_string(j) + "}";
    }
    return frame(text + "]}");
}

bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w <= 0) return false;
        done += static_cast<std::size_t>(w);
    }
    return true;
}

bool read_exact(int fd, char* out, std::size_t n) {
    while (n != 0) {
        ssize_t r = ::read(fd, out, n);
        if (r <= 0) return false;
        out += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

// The length of the next answer, its bytes read and dropped; 0 when the helper ended.
std::size_t read_answer(int fd, std::string& scratch) {
    char header[8];
    if (!read_exact(fd, header, sizeof header)) return 0;
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= std::uint32_t(static_cast<unsigned char>(header[4 + i])) << (8 * i);
    scratch.resize(n);
    return read_exact(fd, scratch.data(), n) ? n : 0;
}

void BM_EvaluateThroughPipes(benchmark::State& state) {
    ::signal(SIGPIPE, SIG_IGN);
    int to_helper[2], from_helper[2];
    if (::pipe(to_helper) != 0 || ::pipe(from_helper) != 0) {
        state.SkipWithError("no pipes");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_helper[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_helper[1], 1);
    posix_spawn_file_actions_addclose(&actions, to_helper[1]);
    posix_spawn_file_actions_addclose(&actions, from_helper[0]);
    std::string program = program_path();
    char memory[] = "--memory-mb", mb[] = "256";
    char* argv[] = {program.data(), memory, mb, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_helper[0]);
    ::close(from_helper[1]);
    if (spawned != 0) {
        state.SkipWithError(("cannot start " + program).c_str());
        return;
    }
    const std::string batch = request();
    std::string answer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (!write_all(to_helper[1], batch) || (bytes = read_answer(from_helper[0], answer)) == 0) {
            state.SkipWithError("the helper ended");
            break;
        }
    }
    ::close(to_helper[1]);
    ::close(from_helper[0]);
    ::waitpid(pid, nullptr, 0);
    state.counters["jobs_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 100, benchmark::Counter::kIsRate);
    state.counters["answer_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EvaluateThroughPipes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
