/*
 * Takes one job from its checks to its result. `evaluate_job` refuses oversized or damaged jobs,
 * then takes a context cached under the job's source or creates one. `run_in_context` hands the
 * job's facts over as JSON, either directly to the entry points or inside a script text, and gets
 * the outcome back as a struct or as text that `read_outcome` parses. The context goes back to the
 * cache only when the run reports it as reusable.
 */
#include "evalbox/evaluator.hpp"

#include "evalbox/current_job.hpp"
#include "evalbox/engine_text.hpp"
#include "evalbox/prop_sampling.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"
#include "platform/json_writer.hpp"
#include "platform/utf8.hpp"

namespace evalbox {
namespace {

namespace json = platform::json;

JobResult failed(const Job& job, std::string error) {
    JobResult r;
    r.id = job.id;
    r.values.reserve(job.times.size());
    // A failed job still has one entry per asked time: three times give three absent values beside
    // the error.
    for (std::size_t i = 0; i < job.times.size(); ++i) r.values.push_absent();
    r.error = std::move(error);
    return r;
}

// Answers the first problem found, or nothing when the job may run. A size equal to its limit
// still passes.
[[nodiscard]] std::optional<std::string> check(const Job& job) {
    if (job.source.size() > kMaxSourceBytes) return "the expression is too long";
    if (job.times.size() > kMaxTimes) return "too many times asked for";
    if (!check_prop_value(job.prop.value)) return "the property is damaged";
    for (const auto& [name, prop] : job.layer.transform) {
        if (!check_prop_value(prop.value)) return "the layer is damaged";
    }
    return std::nullopt;
}

constexpr json::Field<Outcome> kOutcomeFields[] = {
    // The prelude's own values are finite numbers: a null among them is not its answer.
    {"values", json::Absence::Required, json::into<&Outcome::values, value_list<NullInEntry::Refused>>},
    {"error", json::Absence::Empty, json::into<&Outcome::error, json::read_string>},
};
constexpr json::RecordShape<Outcome> kOutcomeShape{"struct Outcome", json::Forms::ObjectOnly, kOutcomeFields};

}  // namespace

// Text that is not JSON and JSON of another shape both give nothing. The number of values is
// compared with the job's times by the caller.
std::optional<Outcome> read_outcome(std::string_view text) {
    auto value = json::parse(text);
    if (!value) return std::nullopt;
    Outcome out;
    if (!json::read_record(*value, kOutcomeShape, out, json::ReadStyle{})) return std::nullopt;
    return out;
}

std::string facts_json(const Job& job) {
    json::Writer w;
    w.begin_object();
    w.key("comp").begin_object();
    w.key("duration").number(job.comp.duration);
    w.key("frame_duration").number(job.comp.frame_duration);
    w.key("height").number(job.comp.height);
    w.key("name").string(job.comp.name);
    w.key("width").number(job.comp.width);
    w.end_object();
    w.key("layer").begin_object();
    w.key("in_point").number(job.layer.in_point);
    w.key("index").integer(job.layer.index);
    w.key("name").string(job.layer.name);
    w.key("out_point").number(job.layer.out_point);
    w.key("start").number(job.layer.start);
    w.end_object();
    w.key("seed").integer(job.seed);
    w.key("source").string(job.source);
    w.end_object();
    return std::move(w).take();
}

// The JSON stands in the script as a JavaScript literal. Older JavaScript takes U+2028 and U+2029
// as line ends, which may not occur inside a string literal, so they are written as escapes that
// yield the same characters.
std::string setup_script(const Job& job) {
    const std::string text = facts_json(job);
    std::string script = "__setup(";
    // The fixed parts take 8 + 11 = 19 bytes, so 24 leaves room for one escape, which turns three
    // bytes into six.
    script.reserve(text.size() + 24);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // U+2028 and U+2029 are E2 80 A8 and E2 80 A9.
        if (text[i] == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80' &&
            (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
            script += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            i += 2;
            continue;
        }
        script += text[i];
    }
    script += "\n); __run()";
    return script;
}

ContextRun run_in_context(ScriptContext& context, const Job& job) {
    ScriptContext::RunResult run;
    {
        // The natives read their data from `current_job`, so it has to name this job for as long
        // as the engine runs.
        CurrentJob current(job);
        run =
            context.entry_points_intact() ? context.call_entry_points(facts_json(job)) : context.run(setup_script(job));
    }
    // Neither a stopped run nor one without a text answer hands its context on: both return
    // `reusable` as false.
    if (run.kind == ScriptContext::RunResult::Kind::Stopped) {
        return {failed(job, "the expression was stopped: " + run.text), false};
    }
    if (run.kind == ScriptContext::RunResult::Kind::NotText) return {failed(job, std::move(run.text)), false};
    // Asked only after the run, since the expression may have changed the globals. An answer
    // refused below does not alter this flag.
    ContextRun out{JobResult{}, context.globals_restorable()};
    auto outcome = run.kind == ScriptContext::RunResult::Kind::Answered ? std::optional<Outcome>(std::move(run.outcome))
                                                                        : read_outcome(run.text);
    // Values are matched to times by position, so four times answered with three values count as
    // no answer at all.
    if (!outcome || outcome->values.size() != job.times.size()) {
        out.result = failed(job, "the expression engine answered wrongly");
    } else {
        out.result.id = job.id;
        out.result.values = std::move(outcome->values);
        // An error reported by the expression does not discard the values; both go into the
        // result, the error text cut to its limit.
        if (outcome->error) out.result.error = std::string(platform::utf8_prefix(*outcome->error, kMaxErrorChars));
    }
    return out;
}

JobResult evaluate_job(ContextCache& cache, const Job& job) {
    if (auto problem = check(job)) return failed(job, std::move(*problem));
    auto context = cache.take(job.source);
    if (!context) context = ScriptContext::create();
    if (!context) return failed(job, "the expression engine could not start");
    ContextRun run = run_in_context(*context, job);
    if (run.reusable) cache.put(job.source, std::move(context));
    return std::move(run.result);
}

}  // namespace evalbox
