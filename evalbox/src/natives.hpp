#pragma once
// The six natives that expressions reach the job's data through.

struct duk_hthread;

namespace evalbox {

// Registers `__value`, `__prop`, `__loop`, `__wiggle`, `__keyTimes` and `__random` as
// globals with their declared argument counts. Runs inside a protected call.
void register_natives(duk_hthread* ctx);

}  // namespace evalbox
