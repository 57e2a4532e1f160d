// Engine calls may unwind by longjmp: nothing here holds an object with a destructor
// across them.

#include "evalbox/current_job.hpp"
#include "heap_state.hpp"
#include "natives.hpp"

namespace evalbox {
namespace {

constexpr duk_uint_t kOwnNames = DUK_ENUM_OWN_PROPERTIES_ONLY | DUK_ENUM_INCLUDE_NONENUMERABLE;

// The used entry slots of an object's property table, holes included.
duk_size_t entry_count(duk_context* ctx, duk_idx_t idx) {
    duk_inspect_value(ctx, idx);
    duk_get_prop_string(ctx, -1, "enext");
    const duk_size_t n = static_cast<duk_size_t>(duk_get_uint(ctx, -1));
    duk_pop_2(ctx);
    return n;
}

// The times of the job being evaluated.
duk_ret_t hook_times(duk_context* ctx) {
    duk_push_array(ctx);
    if (!current_job) return 1;
    const auto& times = current_job->times;
    for (std::size_t i = 0; i < times.size(); ++i) {
        duk_push_number(ctx, times[i]);
        duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
    }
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

// Records the own globals as they stand now. Those in the array argument are set anew
// at every time, so the cleaner only makes sure they exist.
duk_ret_t hook_record(duk_context* ctx) {
    HeapState& state = heap_state(ctx);
    state.recorded.clear();
    state.refreshed.clear();
    duk_push_global_object(ctx);     // 1
    duk_push_global_stash(ctx);      // 2
    duk_push_bare_object(ctx);       // 3: name -> true
    duk_push_bare_object(ctx);       // 4: refreshed names -> true
    duk_push_array(ctx);             // 5: values of the recorded names, in order
    duk_push_array(ctx);             // 6: values of the refreshed names, in order
    const duk_size_t skipped = duk_get_length(ctx, 0);
    for (duk_size_t i = 0; i < skipped; ++i) {
        duk_get_prop_index(ctx, 0, static_cast<duk_uarridx_t>(i));
        duk_push_true(ctx);
        duk_put_prop(ctx, 4);
    }
    duk_compact(ctx, 1);
    state.entries = entry_count(ctx, 1);
    duk_enum(ctx, 1, kOwnNames);     // 7
    while (duk_next(ctx, 7, 1)) {
        duk_dup(ctx, -2);
        const bool refreshed = duk_has_prop(ctx, 4) != 0;
        auto& names = refreshed ? state.refreshed : state.recorded;
        duk_put_prop_index(ctx, refreshed ? 6 : 5, static_cast<duk_uarridx_t>(names.size()));
        names.push_back(duk_get_heapptr(ctx, -1));
        duk_push_true(ctx);
        duk_put_prop(ctx, 3);
    }
    duk_pop(ctx);
    duk_put_prop_string(ctx, 2, "refreshed");
    duk_put_prop_string(ctx, 2, "values");
    duk_pop(ctx);
    duk_put_prop_string(ctx, 2, "known");
    duk_get_global_string(ctx, "Object");
    duk_get_prop_string(ctx, -1, "getOwnPropertyNames");
    duk_put_prop_string(ctx, 2, "names");
    return 0;
}

// Puts back the recorded globals that were replaced or deleted, then deletes the own
// globals added since the record. A global that cannot be put back or deleted fails
// the call.
duk_ret_t hook_clean(duk_context* ctx) {
    const HeapState& state = heap_state(ctx);
    duk_push_global_object(ctx);               // 0
    duk_push_global_stash(ctx);                // 1
    duk_get_prop_string(ctx, 1, "values");     // 2
    for (std::size_t i = 0; i < state.recorded.size(); ++i) {
        duk_push_heapptr(ctx, state.recorded[i]);
        duk_get_prop(ctx, 0);
        duk_get_prop_index(ctx, 2, static_cast<duk_uarridx_t>(i));
        if (!duk_samevalue(ctx, -1, -2)) {
            duk_push_heapptr(ctx, state.recorded[i]);
            duk_dup(ctx, -2);
            duk_put_prop(ctx, 0);
        }
        duk_pop_2(ctx);
    }
    duk_get_prop_string(ctx, 1, "refreshed");  // 3
    for (std::size_t i = 0; i < state.refreshed.size(); ++i) {
        duk_push_heapptr(ctx, state.refreshed[i]);
        if (duk_has_prop(ctx, 0)) continue;
        duk_push_heapptr(ctx, state.refreshed[i]);
        duk_get_prop_index(ctx, 3, static_cast<duk_uarridx_t>(i));
        duk_put_prop(ctx, 0);
    }
    // Every recorded name is there again; the global object's entries grow past their
    // recorded count only when names were added (or holes were left), and only then are
    // the names walked. Compacting closes the holes again.
    if (entry_count(ctx, 0) == state.entries) return 0;
    duk_get_prop_string(ctx, 1, "names");
    duk_dup(ctx, 0);
    duk_call(ctx, 1);                          // 4: the names now
    duk_get_prop_string(ctx, 1, "known");      // 5
    const duk_size_t now = duk_get_length(ctx, 4);
    for (duk_size_t i = 0; i < now; ++i) {
        duk_get_prop_index(ctx, 4, static_cast<duk_uarridx_t>(i));
        duk_dup(ctx, -1);
        if (duk_has_prop(ctx, 5)) {
            duk_pop(ctx);
        } else {
            duk_del_prop(ctx, 0);
        }
    }
    duk_compact(ctx, 0);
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
