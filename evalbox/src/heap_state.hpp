#pragma once
// What the engine heap of one context carries for its hooks.

#include <string>
#include <vector>

#include "duktape.h"
#include "engine_internals.h"
#include "evalbox/script_context.hpp"
#include "prepared_time.hpp"

namespace evalbox {

// The prelude's functions that `__run` and the evaluator call (heap pointers, kept alive
// by the global stash), and the keys of the two globals the evaluator calls.
struct PreludeFunctions {
    void* setup = nullptr;  // `__setup`
    void* run = nullptr;  // `__run`
    void* setup_key = nullptr;
    void* run_key = nullptr;
    void* prepare = nullptr;  // (info, times, i): everything time i starts from
    void* norm = nullptr;  // `__norm`
    void* describe = nullptr;  // (e): the text of a failure
};

// The program of `__src`, compiled again only when `__src` changes (the stash keeps the
// source as "programSource" and the function, or the compile error, as "program").
struct Program {
    void* source = nullptr;  // the source when it is a text
    void* function = nullptr;  // null when compiling failed
    bool compiled = false;  // false until a first source was compiled
};

struct HeapState {
    RunLimits limits;
    // The own global properties as the prelude left them (engine string pointers, kept
    // alive by the stash): those the cleaner restores, those set anew at every time,
    // and all of them sorted by pointer; then room for the keys of one clean.
    std::vector<void*> recorded;
    std::vector<void*> refreshed;
    std::vector<void*> known;
    std::vector<void*> keys;
    // The attribute bits of the `known` globals, in its order, and the global object's
    // prototype, as the prelude left them.
    std::vector<unsigned char> known_attributes;
    void* global_prototype = nullptr;

    PreludeFunctions prelude;
    PreparedKeys prepared_keys;
    PreparedTime prepared;
    bool reuse_prepared = true;  // false: the prelude prepares every time
    Program program;
    // One outcome per `__run` call in progress, the outermost first.
    std::vector<Outcome> runs;
    // Set right before the evaluator calls `__run` itself, which then leaves its outcome
    // in `answer` instead of answering its text.
    bool direct = false;
    Outcome answer;
    std::string text;  // the text `__run` answers
};

inline HeapState& heap_state(duk_context* ctx) {
    duk_memory_functions funcs;
    duk_get_memory_functions(ctx, &funcs);
    return *static_cast<HeapState*>(funcs.udata);
}

// The prelude's private helpers, handed to it as the global `__hooks`, which it takes
// out of reach at once: the natives answering numbers, `run` (the native `__run`),
// `bind` (the prelude's functions the natives call, and the names of the transform
// properties it samples), `record` and `clean` (the global object kept as the prelude
// left it).
void register_prelude_hooks(duk_context* ctx);

// Whether the cleaner can put the global object back as the prelude left it (see
// `ScriptContext::globals_restorable`).
bool globals_restorable(duk_context* ctx, const HeapState& state);

// The native `__run` (run_loop.cpp): the job's source evaluated at every time of the job
// facts in `__info`.
duk_ret_t run_times(duk_context* ctx);

}  // namespace evalbox
