// Engine calls may unwind by longjmp: nothing here holds an object with a destructor
// across them.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "evalbox/current_job.hpp"
#include "heap_state.hpp"
#include "natives.hpp"
#include "platform/json.hpp"

namespace evalbox {
namespace {

// The own keys of the object at `idx` into `state.keys`.
void own_keys(duk_context* ctx, duk_idx_t idx, HeapState& state) {
    state.keys.resize(std::max<std::size_t>(state.keys.size(), 64));
    for (;;) {
        const duk_size_t n = evalbox_own_keys(ctx, idx, state.keys.data(), state.keys.size());
        const bool fits = n <= state.keys.size();
        state.keys.resize(n);
        if (fits) return;
    }
}

void append_json_number(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buf[32];
    // Negative zero is written as 0, as JSON.stringify writes it.
    auto end = std::to_chars(buf, buf + sizeof buf, d == 0 ? 0.0 : d).ptr;
    out.append(buf, end);
}

// The prelude's answer, {"values":[...],"error":...}, as JSON.stringify would write it
// for these shapes: an entry that is not an array is null, a component that is not a
// finite number null, an error that is not text null.
duk_ret_t hook_encode(duk_context* ctx) {
    std::string& out = heap_state(ctx).text;
    out.clear();
    out += "{\"values\":[";
    const duk_size_t n = duk_get_length(ctx, 0);
    for (duk_size_t i = 0; i < n; ++i) {
        if (i) out += ',';
        duk_get_prop_index(ctx, 0, static_cast<duk_uarridx_t>(i));
        if (duk_is_array(ctx, -1)) {
            out += '[';
            const duk_size_t m = duk_get_length(ctx, -1);
            for (duk_size_t k = 0; k < m; ++k) {
                if (k) out += ',';
                duk_get_prop_index(ctx, -1, static_cast<duk_uarridx_t>(k));
                append_json_number(out, duk_is_number(ctx, -1) ? duk_get_number(ctx, -1) : NAN);
                duk_pop(ctx);
            }
            out += ']';
        } else {
            out += "null";
        }
        duk_pop(ctx);
    }
    out += "],\"error\":";
    if (duk_is_string(ctx, 1)) {
        duk_size_t len = 0;
        const char* text = duk_get_lstring(ctx, 1, &len);
        platform::json::dump_to(platform::json::Value(std::string(text, len)), out);
    } else {
        out += "null";
    }
    out += '}';
    duk_push_lstring(ctx, out.data(), out.size());
    return 1;
}

// The times of the job being evaluated.
duk_ret_t hook_times(duk_context* ctx) {
    if (!current_job) {
        duk_push_array(ctx);
        return 1;
    }
    push_number_array(ctx, current_job->times);
    return 1;
}

duk_ret_t hook_tick(duk_context* ctx) {
    RunLimits& limits = heap_state(ctx).limits;
    if (limits.stop == Stop::None) limits.checks_left = kChecksPerTime;
    return 0;
}

// The source compiled once as eval code: called, it runs in the global scope and gives
// its completion value; its declarations become deletable globals.
duk_ret_t hook_compile(duk_context* ctx) {
    duk_size_t len = 0;
    const char* src = duk_to_lstring(ctx, 0, &len);
    duk_push_string(ctx, "expression");
    duk_compile_lstring_filename(ctx, DUK_COMPILE_EVAL, src, len);
    return 1;
}

// Records the own globals as they stand now. Those named in the array argument are set
// anew at every time, so the cleaner only makes sure they exist.
duk_ret_t hook_record(duk_context* ctx) {
    HeapState& state = heap_state(ctx);
    state.recorded.clear();
    state.refreshed.clear();
    duk_push_global_object(ctx);     // 1
    duk_push_global_stash(ctx);      // 2
    duk_push_bare_object(ctx);       // 3: every recorded key, keeping it alive
    duk_push_bare_object(ctx);       // 4: the refreshed names
    duk_push_array(ctx);             // 5: values of the restored names, in order
    duk_push_array(ctx);             // 6: values of the refreshed names, in order
    const duk_size_t skipped = duk_get_length(ctx, 0);
    for (duk_size_t i = 0; i < skipped; ++i) {
        duk_get_prop_index(ctx, 0, static_cast<duk_uarridx_t>(i));
        duk_push_true(ctx);
        duk_put_prop(ctx, 4);
    }
    own_keys(ctx, 1, state);
    state.known = state.keys;
    std::sort(state.known.begin(), state.known.end());
    for (void* key : state.keys) {
        duk_push_heapptr(ctx, key);
        const bool refreshed = duk_has_prop(ctx, 4) != 0;
        auto& names = refreshed ? state.refreshed : state.recorded;
        duk_push_heapptr(ctx, key);
        duk_get_prop(ctx, 1);
        duk_put_prop_index(ctx, refreshed ? 6 : 5, static_cast<duk_uarridx_t>(names.size()));
        names.push_back(key);
        duk_push_heapptr(ctx, key);
        duk_push_true(ctx);
        duk_put_prop(ctx, 3);
    }
    duk_put_prop_string(ctx, 2, "refreshed");
    duk_put_prop_string(ctx, 2, "values");
    duk_pop(ctx);
    duk_put_prop_string(ctx, 2, "known");
    return 0;
}

// Puts back the recorded globals that were replaced or deleted, and deletes the own
// globals added since the record. A global that cannot be put back or deleted fails
// the call.
duk_ret_t hook_clean(duk_context* ctx) {
    HeapState& state = heap_state(ctx);
    duk_push_global_object(ctx);               // 0
    duk_push_global_stash(ctx);                // 1
    duk_get_prop_string(ctx, 1, "values");     // 2
    const std::size_t n = state.recorded.size();
    for (std::size_t i = evalbox_first_changed(ctx, 0, 2, state.recorded.data(), 0, n); i < n;
         i = evalbox_first_changed(ctx, 0, 2, state.recorded.data(), i + 1, n)) {
        duk_push_heapptr(ctx, state.recorded[i]);
        duk_get_prop_index(ctx, 2, static_cast<duk_uarridx_t>(i));
        duk_put_prop(ctx, 0);
    }
    duk_get_prop_string(ctx, 1, "refreshed");  // 3
    for (std::size_t i = 0; i < state.refreshed.size(); ++i) {
        duk_push_heapptr(ctx, state.refreshed[i]);
        if (duk_has_prop(ctx, 0)) continue;
        duk_push_heapptr(ctx, state.refreshed[i]);
        duk_get_prop_index(ctx, 3, static_cast<duk_uarridx_t>(i));
        duk_put_prop(ctx, 0);
    }
    own_keys(ctx, 0, state);
    for (void* key : state.keys) {
        if (std::binary_search(state.known.begin(), state.known.end(), key)) continue;
        duk_push_heapptr(ctx, key);
        duk_del_prop(ctx, 0);
    }
    return 0;
}

}  // namespace

void register_prelude_hooks(duk_context* ctx) {
    const struct {
        const char* name;
        duk_c_function fn;
        duk_idx_t nargs;
    } hooks[] = {
        {"times", hook_times, 0}, {"tick", hook_tick, 0}, {"compile", hook_compile, 1}, {"record", hook_record, 1}, {"clean", hook_clean, 0},
        {"encode", hook_encode, 2},
    };
    duk_push_object(ctx);
    put_numeric_natives(ctx, -1);
    for (const auto& h : hooks) {
        duk_push_c_function(ctx, h.fn, h.nargs);
        duk_put_prop_string(ctx, -2, h.name);
    }
    duk_put_global_string(ctx, "__hooks");
}

}  // namespace evalbox
