// The native `__run`: the job's source evaluated at every time of the job facts, in
// order, as the prelude describes its run. Each time is prepared by the prelude's
// `prepare` or, while nothing a script can tell apart has changed, by `PreparedTime`; each
// result is checked as `__norm` would and kept as numbers.
//
// Engine calls may unwind by longjmp: what lives across them is kept in the heap state,
// the frames they may unwind hold nothing with a destructor, and `run_times` catches what
// it must pass on, sets the heap state straight and throws it again.

#include <cmath>
#include <optional>

#include "evalbox/current_job.hpp"
#include "evalbox/engine_text.hpp"
#include "heap_state.hpp"
#include "platform/json_writer.hpp"

namespace evalbox {
namespace {

// Slots of `each_time`'s frame.
constexpr duk_idx_t kGlobal = 0;
constexpr duk_idx_t kInfo = 1;
constexpr duk_idx_t kTimes = 2;

// The numbers of a result that `__norm` would take as they are: a boolean, a finite
// number, or an Array of one to four finite numbers held in its items. None for anything
// else, which `__norm` itself looks at.
std::optional<Sample> plain_result(duk_context* ctx, duk_idx_t idx) {
    Sample s;
    if (duk_is_boolean(ctx, idx)) {
        s.numbers[0] = duk_get_boolean(ctx, idx) ? 1 : 0;
        s.size = 1;
        return s;
    }
    if (duk_is_number(ctx, idx)) {
        s.numbers[0] = duk_get_number(ctx, idx);
        s.size = 1;
    } else {
        const duk_int_t n = evalbox_number_items(ctx, idx, s.numbers.data(), s.numbers.size());
        if (n < 1 || n > static_cast<duk_int_t>(s.numbers.size())) return std::nullopt;
        s.size = static_cast<std::size_t>(n);
    }
    for (double d : s.view()) {
        if (!std::isfinite(d)) return std::nullopt;
    }
    return s;
}

// Item `i` of the times when it is a number held in the array's items.
std::optional<double> plain_time(duk_context* ctx, duk_idx_t times, duk_uarridx_t i) {
    evalbox_layout layout;
    evalbox_layout_of(ctx, duk_get_heapptr(ctx, times), &layout);
    if (i >= layout.length || i >= layout.item_count) return std::nullopt;
    const void* item = static_cast<const unsigned char*>(layout.items) + i * evalbox_item_size;
    if (!evalbox_value_is_number(item)) return std::nullopt;
    return evalbox_value_number(item);
}

// Compiles the source on top of the stack as eval code: called, it runs in the global
// scope, gives its completion value, and its declarations become globals the cleaner
// can delete.
duk_ret_t compile_source(duk_context* ctx, void*) {
    duk_size_t len = 0;
    const char* src = duk_to_lstring(ctx, -1, &len);
    duk_push_string(ctx, "expression");
    duk_compile_lstring_filename(ctx, DUK_COMPILE_EVAL, src, len);
    return 1;
}

// Replaces the source on top of the stack by its program: the one compiled last when the
// source is the same (as `===` tells), else one compiled anew; a source that failed to
// compile throws the same error again.
void push_program(duk_context* ctx, HeapState& state) {
    Program& program = state.program;
    const bool text = duk_is_string(ctx, -1) != 0;
    bool same = program.compiled && text && duk_get_heapptr(ctx, -1) == program.source;
    if (program.compiled && !same) {
        duk_push_global_stash(ctx);
        duk_get_prop_string(ctx, -1, "programSource");
        same = duk_strict_equals(ctx, -1, -3) != 0;
        duk_pop_2(ctx);
    }
    if (!same) {
        duk_push_global_stash(ctx);
        duk_dup(ctx, -2);
        duk_put_prop_string(ctx, -2, "programSource");
        duk_dup(ctx, -2);
        const bool compiled = duk_safe_call(ctx, compile_source, nullptr, 1, 1) == DUK_EXEC_SUCCESS;
        program.source = text ? duk_get_heapptr(ctx, -3) : nullptr;
        program.function = compiled ? duk_get_heapptr(ctx, -1) : nullptr;
        program.compiled = true;
        duk_put_prop_string(ctx, -2, "program");
        duk_pop(ctx);
    }
    duk_pop(ctx);
    if (program.function) {
        duk_push_heapptr(ctx, program.function);
        return;
    }
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, "program");
    duk_throw(ctx);
}

// The source of `__src` evaluated once: its completion value, or what it threw.
duk_ret_t evaluate_source(duk_context* ctx, void*) {
    HeapState& state = heap_state(ctx);
    duk_push_heapptr(ctx, state.prepared_keys.global);
    duk_get_prop_heapptr(ctx, -1, state.prepared_keys.source);
    push_program(ctx, state);
    duk_call(ctx, 0);
    return 1;
}

// Evaluates the source at the current time, leaving its result or what it threw; false
// for a throw. `same_source`: `__src` is known to be as at the last time.
bool evaluate(duk_context* ctx, const HeapState& state, bool same_source) {
    if (same_source && state.program.function) {
        duk_push_heapptr(ctx, state.program.function);
        return duk_pcall(ctx, 0) == DUK_EXEC_SUCCESS;
    }
    return duk_safe_call(ctx, evaluate_source, nullptr, 0, 1) == DUK_EXEC_SUCCESS;
}

// Records the outcome of the current time at `level` from what its evaluation left on
// top of the stack (popped): the numbers, checked by the prelude's `__norm` unless they
// are plainly fine; or a failure of this time, the first one's text being the error.
// What stops the run passes on.
void record_time(duk_context* ctx, HeapState& state, std::size_t level, bool evaluated) {
    std::optional<Sample> numbers = evaluated ? plain_result(ctx, -1) : std::nullopt;
    if (evaluated && !numbers) {
        duk_push_heapptr(ctx, state.prelude.norm);
        duk_insert(ctx, -2);
        evaluated = duk_pcall(ctx, 1) == DUK_EXEC_SUCCESS;
        if (evaluated) numbers = plain_result(ctx, -1);
    }
    if (state.limits.stop != Stop::None) duk_throw(ctx);
    if (evaluated) {
        // `__norm` answers plain numbers, unless a script made arrays behave otherwise.
        if (numbers) {
            state.runs[level].values.push(numbers->view());
        } else {
            state.runs[level].values.push_absent();
        }
        duk_pop(ctx);
        return;
    }
    state.runs[level].values.push_absent();
    if (!state.runs[level].error) {
        // Unprotected, as the prelude's catch block is.
        duk_push_heapptr(ctx, state.prelude.describe);
        duk_insert(ctx, -2);
        duk_call(ctx, 1);
        duk_size_t len = 0;
        const char* text = duk_to_lstring(ctx, -1, &len);
        state.runs[level].error = utf8_from_engine(std::string_view(text, len));
    }
    duk_pop(ctx);
}

// Every time of the job facts in `__info`, into the outcome at `*udata`.
duk_ret_t each_time(duk_context* ctx, void* udata) {
    const std::size_t level = *static_cast<const std::size_t*>(udata);
    HeapState& state = heap_state(ctx);
    const PreparedKeys& keys = state.prepared_keys;
    duk_push_heapptr(ctx, keys.global);
    duk_get_prop_heapptr(ctx, kGlobal, keys.info);
    const Job* job = current_job;
    evalbox_push_numbers(ctx, job ? job->times.data() : nullptr, job ? job->times.size() : 0);
    duk_dup(ctx, kTimes);
    evalbox_put_loose(ctx, kInfo, keys.times);
    void* info = duk_get_heapptr(ctx, kInfo);
    // Each preparation by the prelude, and each evaluation, has a time's budget of its
    // own: an evaluation may take as much whichever way its time was prepared.
    auto fresh_budget = [&state] {
        if (state.limits.stop == Stop::None) state.limits.checks_left = kChecksPerTime;
    };
    for (duk_uarridx_t i = 0; i < duk_get_length(ctx, kTimes); ++i) {
        const bool reuse = level == 0 && job && state.reuse_prepared;
        const auto t = reuse ? plain_time(ctx, kTimes, i) : std::nullopt;
        const bool prepared = t && state.prepared.advance(ctx, *t);
        if (!prepared) {
            if (reuse) state.prepared.expect(ctx, keys, state.known, state.refreshed, info);
            fresh_budget();
            duk_push_heapptr(ctx, state.prelude.prepare);
            duk_dup(ctx, kInfo);
            duk_dup(ctx, kTimes);
            duk_push_uint(ctx, i);
            duk_call(ctx, 3);
            duk_pop(ctx);
            if (reuse) state.prepared.capture(ctx, keys, state.known, state.refreshed, info, *job);
        }
        fresh_budget();
        const bool evaluated = evaluate(ctx, state, prepared);
        record_time(ctx, state, level, evaluated);
    }
    return 0;
}

// {"values":[...],"error":...} as `__run` answers it to a script.
void outcome_text(const Outcome& outcome, std::string& out) {
    platform::json::Writer w;
    w.begin_object();
    w.key("values");
    write_value_list(w, outcome.values);
    w.key("error");
    if (outcome.error) {
        w.string(*outcome.error);
    } else {
        w.null();
    }
    w.end_object();
    out = std::move(w).take();
}

}  // namespace

duk_ret_t run_times(duk_context* ctx) {
    HeapState& state = heap_state(ctx);
    const bool direct = state.direct;
    state.direct = false;
    // A run inside a run changes the globals of the outer one.
    state.prepared.forget();
    std::size_t level = state.runs.size();
    state.runs.emplace_back();
    if (duk_safe_call(ctx, each_time, &level, 0, 1) != DUK_EXEC_SUCCESS) {
        state.runs.pop_back();
        duk_throw(ctx);
    }
    duk_pop(ctx);
    if (direct) {
        state.answer = std::move(state.runs.back());
        state.runs.pop_back();
        return 0;
    }
    outcome_text(state.runs.back(), state.text);
    state.runs.pop_back();
    duk_push_lstring(ctx, state.text.data(), state.text.size());
    return 1;
}

}  // namespace evalbox
