// The editor's two routes for expressions, each timed against a reference in the same run
// (see support/paired.hpp); the counter evaluations_per_s is the route's rate.
//
// - InProcess: 1000 simple sources, each on its own property, evaluated at 240 times
//   (parsing, evaluating, checking and caching every value), against the sampler alone
//   reading the same properties at the same times (x_sampler). The times are split into
//   parts that each a fresh client evaluates, so that every value stays within the value
//   cache's limit and none is thrown away.
// - Helper: 100 sources that need the script language, at 24 times each, sent to the real
//   helper by one client (warm after the first round, each round under new job ids so
//   nothing comes from the cache), against a bare in-process Duktape heap running the
//   same sources compiled once, with no prelude, no sandbox and no pipes (x_plain_duktape).

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <duktape.h>

#include "animation/animated_ops.hpp"
#include "animation/track.hpp"
#include "expressions/client.hpp"
#include "support/paired.hpp"

using namespace expressions;

namespace {

// A number keyed over ten seconds, with a cycle after its last key.
PropInput keyed_number(double scale) {
    std::vector<animation::Key<double>> keys(4);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i].time = 3.0 * static_cast<double>(i);
        keys[i].value = scale * static_cast<double>(i * i);
        keys[i].interp_out = keys[i].interp_in = animation::Interp::Bezier;
    }
    auto track = animation::track_from_keys(std::move(keys));
    track->loop_out = animation::Loop{animation::LoopMode::Cycle, 0};
    PropInput prop;
    prop.value.emplace<animation::Animated<double>>(std::move(*track));
    prop.dims = 1;
    return prop;
}

Job job_of(std::uint64_t id, std::string source, const std::vector<double>& times) {
    Job job;
    job.id = id;
    job.source = std::move(source);
    job.prop = keyed_number(static_cast<double>(id % 7 + 1));
    job.times = times;
    job.layer = LayerInfo{4, "Layer", 0, 10, 0, {}};
    job.layer.transform.emplace("position", job.prop);
    job.comp = CompInfo{"Comp", 1920, 1080, 10, 0};
    job.seed = static_cast<std::uint32_t>(id);
    return job;
}

std::vector<double> frame_times(int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) times.push_back(i / 24.0);
    return times;
}

std::vector<std::string> simple_sources(std::size_t count) {
    const std::vector<std::string> forms = {
        "value * 2 + {}",
        "wiggle(2, {})",
        "time * {} + value",
        "clamp(value, 0, {})",
        "Math.sin(time * {}) * 50",
        "linear(time, 0, 10, 0, {})",
        "loopOut('pingpong') + {}",
        "ease(time, 2, 8, value, {})",
        "[position, {}][1] * thisComp.frameDuration",
        "valueAtTime(time - 0.{}) * 0.5",
    };
    std::vector<std::string> sources;
    for (std::size_t i = 0; sources.size() < count; ++i) {
        std::string s = forms[i % forms.size()];
        s.replace(s.find("{}"), 2, std::to_string(i / forms.size() + 1));
        sources.push_back(std::move(s));
    }
    return sources;
}

void BM_InProcess(benchmark::State& state) {
    constexpr std::size_t kParts = 4;  // 1000 x 60 values a client, well within its cache
    const std::vector<std::string> sources = simple_sources(1000);
    const std::vector<double> times = frame_times(240);
    std::vector<std::vector<PendingJob>> parts(kParts);
    const std::size_t per_part = times.size() / kParts;
    for (std::size_t k = 0; k < kParts; ++k) {
        const std::vector<double> part_times(times.begin() + static_cast<std::ptrdiff_t>(k * per_part),
                                             times.begin() + static_cast<std::ptrdiff_t>((k + 1) * per_part));
        for (std::size_t i = 0; i < sources.size(); ++i) {
            parts[k].push_back({job_of(i + 1, sources[i], part_times), PropertyKey{1, 1, i + 1, "opacity"}});
        }
    }
    double checksum = 0;
    bench::run_paired(
        state, "sampler",
        [&] {
            for (const auto& jobs : parts) {
                ExpressionHelperClient client("/nonexistent/evalbox", ClientSettings{});
                client.evaluate({1, 1}, jobs);
                if (!client.error_record().empty()) state.SkipWithError(client.error_record().begin()->second.c_str());
            }
        },
        [&] {
            std::vector<double> out;
            for (const PendingJob& p : parts.front()) {
                const auto& value = std::get<animation::Animated<double>>(p.job.prop.value);
                for (double t : times) {
                    animation::animated_sample(value, t - p.job.prop.start, out);
                    checksum += out[0];
                }
            }
        });
    benchmark::DoNotOptimize(checksum);
    state.counters["evaluations_per_s"] = benchmark::Counter(static_cast<double>(sources.size() * times.size()),
                                                             benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_InProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

std::vector<std::string> script_sources(std::size_t count) {
    const std::vector<std::string> forms = {
        "var t = time * {}; Math.sin(t) * 50",
        "var a = [time * {}, Math.cos(time) * 50]; a",
        "var t = time % 2; t < 1 ? t * {} : (2 - t) * 360",
        "Math.round(time * 24) % 12 * {}",
    };
    std::vector<std::string> sources;
    for (std::size_t i = 0; sources.size() < count; ++i) {
        std::string s = forms[i % forms.size()];
        s.replace(s.find("{}"), 2, std::to_string(i / forms.size() + 1));
        sources.push_back(std::move(s));
    }
    return sources;
}

// The sources compiled once into a bare heap, then run at every time with `time` set.
class PlainHeap {
public:
    explicit PlainHeap(const std::vector<std::string>& sources) : ctx_(duk_create_heap_default()) {
        duk_push_array(ctx_);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            duk_push_lstring(ctx_, sources[i].data(), sources[i].size());
            duk_push_string(ctx_, "source");
            duk_compile(ctx_, DUK_COMPILE_EVAL);
            duk_put_prop_index(ctx_, -2, static_cast<duk_uarridx_t>(i));
        }
        count_ = sources.size();
    }
    ~PlainHeap() { duk_destroy_heap(ctx_); }

    double run(const std::vector<double>& times) {
        double sum = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            for (double t : times) {
                duk_push_number(ctx_, t);
                duk_put_global_string(ctx_, "time");
                duk_get_prop_index(ctx_, -1, static_cast<duk_uarridx_t>(i));
                if (duk_pcall(ctx_, 0) == DUK_EXEC_SUCCESS) {
                    if (duk_is_array(ctx_, -1)) {
                        duk_get_prop_index(ctx_, -1, 0);
                        sum += duk_get_number(ctx_, -1);
                        duk_pop(ctx_);
                    } else {
                        sum += duk_get_number(ctx_, -1);
                    }
                }
                duk_pop(ctx_);
            }
        }
        return sum;
    }

private:
    duk_context* ctx_;
    std::size_t count_ = 0;
};

void BM_Helper(benchmark::State& state) {
    const std::vector<std::string> sources = script_sources(100);
    const std::vector<double> times = frame_times(24);
    ExpressionHelperClient client(EVALBOX_PROGRAM, ClientSettings{});
    PlainHeap plain(sources);
    std::uint64_t round = 0;
    double checksum = 0;
    bench::run_paired(
        state, "plain_duktape",
        [&] {
            std::vector<PendingJob> jobs;
            ++round;
            for (std::size_t i = 0; i < sources.size(); ++i) {
                jobs.push_back({job_of(round * 1000 + i, sources[i], times), PropertyKey{1, 1, i + 1, "rotation"}});
            }
            client.evaluate({1, 1}, std::move(jobs));
            if (!client.error_record().empty()) state.SkipWithError(client.error_record().begin()->second.c_str());
        },
        [&] { checksum += plain.run(times); });
    benchmark::DoNotOptimize(checksum);
    state.counters["evaluations_per_s"] = benchmark::Counter(static_cast<double>(sources.size() * times.size()),
                                                             benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Helper)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
