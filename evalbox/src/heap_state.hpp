#pragma once
// What the engine heap of one context carries for its hooks.

#include <string>
#include <vector>

#include "duktape.h"
#include "evalbox/script_context.hpp"

namespace evalbox {

struct HeapState {
    RunLimits limits;
    // The own global properties as the prelude left them (engine string pointers, kept
    // alive by the stash): those the cleaner restores, those set anew at every time,
    // and all of them sorted by pointer; then room for the keys of one clean.
    std::vector<void*> recorded;
    std::vector<void*> refreshed;
    std::vector<void*> known;
    std::vector<void*> keys;
    std::string text;  // the answer being encoded
};

// Readers of the engine's internals (duktape/duktape_unit.c): the keys of an object's own
// properties, and the first recorded key whose value is no longer the recorded one.
extern "C" {
duk_size_t evalbox_own_keys(duk_context* ctx, duk_idx_t idx, void** out, duk_size_t capacity);
duk_size_t evalbox_first_changed(duk_context* ctx, duk_idx_t obj_idx, duk_idx_t values_idx, void* const* keys,
                                 duk_size_t start, duk_size_t n);
}

inline HeapState& heap_state(duk_context* ctx) {
    duk_memory_functions funcs;
    duk_get_memory_functions(ctx, &funcs);
    return *static_cast<HeapState*>(funcs.udata);
}

// The prelude's private helpers, handed to it as the global `__hooks`, which it takes
// out of reach at once: the natives answering numbers, `times` (the job's times, which
// the setup text leaves out: the engine reads decimal fractions slowly), `tick` (a
// fresh budget for one time), `compile` (the source as eval code), `record` and
// `clean` (the global object kept as the prelude left it) and `encode` (the answer as
// JSON text, numbers formatted faster than the engine does).
void register_prelude_hooks(duk_context* ctx);

}  // namespace evalbox
