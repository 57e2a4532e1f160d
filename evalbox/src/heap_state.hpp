#pragma once
// What the engine heap of one context carries for its hooks.

#include <vector>

#include "duktape.h"
#include "evalbox/script_context.hpp"

namespace evalbox {

struct HeapState {
    RunLimits limits;
    // The own global properties as the prelude left them (engine string pointers, kept
    // alive by the stash): those the cleaner restores and those set anew at every time;
    // and the used entries of the global object's property table.
    std::vector<void*> recorded;
    std::vector<void*> refreshed;
    std::size_t entries = 0;
};

inline HeapState& heap_state(duk_context* ctx) {
    duk_memory_functions funcs;
    duk_get_memory_functions(ctx, &funcs);
    return *static_cast<HeapState*>(funcs.udata);
}

// The prelude's private helpers, handed to it as the global `__hooks`, which it takes
// out of reach at once: the natives answering numbers, `times` (the job's times, which
// the setup text leaves out: the engine reads decimal fractions slowly), `tick` (a
// fresh budget for one time), `compile` (the source as eval code), `record` and
// `clean` (the global object kept as the prelude left it).
void register_prelude_hooks(duk_context* ctx);

}  // namespace evalbox
