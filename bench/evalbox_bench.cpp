// The expression helper against a plain in-process Duktape heap. The helper is the
// program built beside this benchmark, driven through its pipes; the plain heap is the
// system's Duktape in a bare loop: each source compiled once, then called at every time
// with the global `time` set, its result read back as numbers, no prelude, no sandbox.
//
// - PerTime: one request of 100 jobs of 240 times each, contexts warm after the first
//   round; the counter x_plain_duktape is the helper's time over the plain heap's.
// - NewContext: 16 jobs of sources never seen before, one time each, against a new heap
//   per source in the plain loop.
// - EditorSources: the sources the editor sends most, which need the prelude, on their own.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <duktape.h>

#include "support/paired.hpp"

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

// Expression math that needs nothing but `time`, so that a bare heap runs it too.
const std::vector<std::string> kPlainSources = {
    "Math.sin(time * 3) * 50",
    "[time * 100, Math.cos(time * 2) * 50]",
    "var t = time % 2; t < 1 ? t * 360 : (2 - t) * 360",
    "Math.round(time * 24) % 12 * 10",
    "[Math.min(time * 40, 100), 50, 25]",
};

// The sources the editor sends most.
const std::vector<std::string> kEditorSources = {
    "wiggle(2, 30)",
    "loopOut('cycle')",
    "add(value, [Math.sin(time * 3) * 50, 0])",
    "linear(time, 0, 10, [0, 0], thisComp.width)",
    "var p = transform.position; [p[0] + index * 10, p[1]]",
};

std::vector<double> frame_times(int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) times.push_back(i / 24.0);
    return times;
}

// `jobs` jobs cycling through `sources`, each source in four variants (a comment tells
// them apart, so each variant has a context of its own), on an animated position with a
// keyed layer transform. `tag` is added to every source.
struct Batch {
    std::vector<std::string> sources;  // one per job
    std::vector<double> times;
};

Batch batch_of(const std::vector<std::string>& sources, int jobs, int times, const std::string& tag = "") {
    Batch b;
    for (int j = 0; j < jobs; ++j) {
        b.sources.push_back(sources[j % sources.size()] + " // variant " + std::to_string(j / sources.size() % 4) +
                            tag);
    }
    b.times = frame_times(times);
    return b;
}

std::string request(const Batch& batch) {
    const std::string keys =
        R"({"keys":[{"t":0,"v":[0,0]},{"t":2,"v":[300,120],"interp_in":"bezier","interp_out":"bezier"},)"
        R"({"t":5,"v":[640,360]}],"spatial":true})";
    const std::string prop = R"({"value":{"type":"vec2","param":)" + keys + R"(},"unit":1,"dims":2})";
    std::string times = "[";
    for (std::size_t i = 0; i < batch.times.size(); ++i) {
        char digits[32];
        times.append(i ? "," : "").append(digits, std::to_chars(digits, digits + sizeof digits, batch.times[i]).ptr);
    }
    times += "]";
    std::string text = R"({"type":"evaluate","jobs":[)";
    for (std::size_t j = 0; j < batch.sources.size(); ++j) {
        if (j) text += ",";
        text += R"({"id":)" + std::to_string(j) + R"(,"source":")" + batch.sources[j] + R"(","prop":)" + prop +
                R"(,"times":)" + times + R"(,"layer":{"index":)" + std::to_string(j) +
                R"(,"name":"Layer","in_point":0,"out_point":10,"start":0,"transform":{"position":)" + prop +
                R"(}},"comp":{"name":"Main","width":1920,"height":1080,"duration":10,"frame_duration":0.04},)"
                R"("seed":)" +
                std::to_string(j) + "}";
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

// A running helper program on two pipes.
class Helper {
public:
    Helper() {
        ::signal(SIGPIPE, SIG_IGN);
        int to_helper[2], from_helper[2];
        if (::pipe(to_helper) != 0) return;
        if (::pipe(from_helper) != 0) {
            ::close(to_helper[0]);
            ::close(to_helper[1]);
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
        const bool spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(to_helper[0]);
        ::close(from_helper[1]);
        to_ = to_helper[1];
        from_ = from_helper[0];
        if (!spawned) pid_ = 0;
    }
    ~Helper() {
        ::close(to_);
        ::close(from_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    bool running() const { return pid_ > 0; }
    const std::string& answer() const { return answer_; }

    // Sends one request and reads its answer; the answer's length, 0 when the helper ended.
    std::size_t ask(const std::string& request) {
        char header[8];
        if (!write_all(to_, request) || !read_exact(from_, header, sizeof header)) return 0;
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= std::uint32_t(static_cast<unsigned char>(header[4 + i])) << (8 * i);
        answer_.resize(n);
        return read_exact(from_, answer_.data(), n) ? n : 0;
    }

private:
    pid_t pid_ = 0;
    int to_ = -1;
    int from_ = -1;
    std::string answer_;
};

// A plain Duktape heap with each source compiled once.
class PlainHeap {
public:
    explicit PlainHeap(const std::vector<std::string>& sources) : ctx_(duk_create_heap_default()) {
        duk_push_array(ctx_);  // 0: the compiled sources
        for (std::size_t i = 0; i < sources.size(); ++i) {
            duk_push_string(ctx_, "expression");
            duk_compile_lstring_filename(ctx_, DUK_COMPILE_EVAL, sources[i].data(), sources[i].size());
            duk_put_prop_index(ctx_, 0, static_cast<duk_uarridx_t>(i));
        }
    }
    ~PlainHeap() { duk_destroy_heap(ctx_); }
    PlainHeap(const PlainHeap&) = delete;
    PlainHeap& operator=(const PlainHeap&) = delete;

    // Source `i` at time `t`, its numbers into `out`.
    void call(std::size_t i, double t, std::vector<double>& out) {
        duk_push_number(ctx_, t);
        duk_put_global_string(ctx_, "time");
        duk_get_prop_index(ctx_, 0, static_cast<duk_uarridx_t>(i));
        if (duk_pcall(ctx_, 0) == DUK_EXEC_SUCCESS) read_numbers(out);
        duk_pop(ctx_);
    }

private:
    void read_numbers(std::vector<double>& out) {
        if (!duk_is_array(ctx_, -1)) {
            out.push_back(duk_to_number(ctx_, -1));
            return;
        }
        const duk_size_t n = duk_get_length(ctx_, -1);
        for (duk_size_t k = 0; k < n; ++k) {
            duk_get_prop_index(ctx_, -1, static_cast<duk_uarridx_t>(k));
            out.push_back(duk_to_number(ctx_, -1));
            duk_pop(ctx_);
        }
    }

    duk_context* ctx_;
};

void run_batch(PlainHeap& heap, const Batch& batch, std::vector<double>& out) {
    out.clear();
    for (std::size_t j = 0; j < batch.sources.size(); ++j) {
        for (double t : batch.times) heap.call(j, t, out);
    }
}

void BM_PerTime(benchmark::State& state) {
    Helper helper;
    const Batch batch = batch_of(kPlainSources, 100, 240);
    const std::string ask = request(batch);
    if (!helper.running() || helper.ask(ask) == 0 || helper.answer().find("\"error\"") != std::string::npos) {
        state.SkipWithError("the helper did not answer, or answered an error");
        return;
    }
    PlainHeap heap(batch.sources);
    std::vector<double> numbers;
    bool answered = true;
    bench::run_paired(
        state, "plain_duktape", [&] { answered = answered && helper.ask(ask) != 0; },
        [&] { run_batch(heap, batch, numbers); });
    if (!answered) state.SkipWithError("the helper ended");
    const auto per_round = static_cast<double>(batch.sources.size() * batch.times.size());
    state.counters["per_time"] =
        benchmark::Counter(per_round, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PerTime)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

void BM_NewContext(benchmark::State& state) {
    constexpr int kJobs = 16;
    Helper helper;
    if (!helper.running()) {
        state.SkipWithError("the helper did not start");
        return;
    }
    std::vector<double> numbers;
    bool answered = true;
    int round = 0;
    Batch batch;
    std::string ask;
    bench::run_paired(
        state, "plain_duktape",
        [&] {
            // Sources never seen before: every job makes a context.
            batch = batch_of(kPlainSources, kJobs, 1, " round " + std::to_string(round++));
            ask = request(batch);
            answered = answered && helper.ask(ask) != 0;
        },
        [&] {
            for (const std::string& source : batch.sources) {
                PlainHeap heap({source});
                numbers.clear();
                heap.call(0, batch.times[0], numbers);
            }
        });
    if (!answered) state.SkipWithError("the helper ended");
    state.counters["per_context"] =
        benchmark::Counter(kJobs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NewContext)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

void BM_EditorSources(benchmark::State& state) {
    Helper helper;
    const Batch batch = batch_of(kEditorSources, 100, 240);
    const std::string ask = request(batch);
    std::size_t bytes = 0;
    for (auto _ : state) {
        if ((bytes = helper.ask(ask)) == 0) {
            state.SkipWithError("the helper ended");
            break;
        }
    }
    state.counters["per_time"] =
        benchmark::Counter(static_cast<double>(batch.sources.size() * batch.times.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["answer_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EditorSources)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
