#include "evalbox/script_context.hpp"

#include <cstdlib>
#include <cstring>

#include "duktape.h"
#include "evalbox/budget.hpp"
#include "evalbox/engine_text.hpp"
#include "heap_state.hpp"
#include "natives.hpp"
#include "prelude.hpp"

namespace evalbox {
namespace {

// The engine cannot go on without memory: a refusal ends the process.
void* heap_alloc(void*, duk_size_t size) {
    void* p = std::malloc(size);
    if (!p && size != 0) allocation_failed(size);
    return p;
}

void* heap_realloc(void*, void* block, duk_size_t size) {
    void* p = std::realloc(block, size);
    if (!p && size != 0) allocation_failed(size);
    return p;
}

void heap_free(void*, void* block) { std::free(block); }

void heap_fatal(void*, const char* message) {
    write_stderr("evalbox: fatal engine error: ");
    if (message) write_stderr(message);
    write_stderr("\n");
    std::abort();
}

// Called for every error thrown. A range error raised with the call stack full is the
// recursion limit: from then on the run is stopped.
duk_ret_t on_throw(duk_context* ctx) {
    if (duk_get_error_code(ctx, 0) == DUK_ERR_RANGE_ERROR) {
        // This handler's own activation sits on top of a full stack.
        duk_inspect_callstack_entry(ctx, -(DUK_USE_CALLSTACK_LIMIT + 1));
        if (!duk_is_undefined(ctx, -1)) heap_state(ctx).limits.stop = Stop::Recursion;
        duk_pop(ctx);
    }
    duk_dup(ctx, 0);
    return 1;
}

// What the engine adds to the standard built-ins. Its configuration cannot leave them out
// (the built-in objects are generated with the engine's sources), so they are deleted
// before anything runs: the engine's own object (whose throw hook stays set), Node.js
// buffers, CBOR, the text encoding interface, a clock, and the plain buffers of
// Uint8Array.
struct EngineExtra {
    const char* owner;  // null: a global
    const char* name;
};
constexpr EngineExtra kEngineExtras[] = {
    {nullptr, "Duktape"},     {nullptr, "performance"}, {nullptr, "Buffer"},          {nullptr, "CBOR"},
    {nullptr, "TextEncoder"}, {nullptr, "TextDecoder"}, {"Uint8Array", "allocPlain"}, {"Uint8Array", "plainOf"},
};

duk_ret_t install(duk_context* ctx, void*) {
    duk_get_global_string(ctx, "Duktape");
    duk_push_c_function(ctx, on_throw, 1);
    duk_put_prop_string(ctx, -2, "errThrow");
    duk_pop(ctx);
    // Expressions see the standard built-ins only.
    for (const EngineExtra& extra : kEngineExtras) {
        duk_push_global_object(ctx);
        if (extra.owner) {
            duk_get_prop_string(ctx, -1, extra.owner);
            duk_remove(ctx, -2);
        }
        duk_del_prop_string(ctx, -1, extra.name);
        duk_pop(ctx);
    }
    register_natives(ctx);
    register_prelude_hooks(ctx);
    return 0;
}

std::string describe_top(duk_context* ctx) {
    std::size_t len = 0;
    const char* s = duk_safe_to_lstring(ctx, -1, &len);
    return utf8_from_engine(std::string_view(s, len));
}

std::string stop_text(Stop stop) {
    return stop == Stop::Loop ? "RangeError: loop iteration limit exceeded" : "RangeError: recursion limit exceeded";
}

duk_ret_t to_text(duk_context* ctx, void*) {
    duk_to_string(ctx, -1);
    return 1;
}

// The prelude's bytecode, made by the first context of the process and loaded by the
// others: loading takes a fraction of the time of compiling.
std::string& prelude_code() {
    static std::string code;
    return code;
}

duk_ret_t run_prelude(duk_context* ctx, void*) {
    std::string& code = prelude_code();
    if (code.empty()) {
        duk_push_string(ctx, "prelude");
        duk_compile_lstring_filename(ctx, 0, kPrelude.data(), kPrelude.size());
        duk_dup_top(ctx);
        duk_dump_function(ctx);
        duk_size_t size = 0;
        const auto* bytes = static_cast<const char*>(duk_get_buffer(ctx, -1, &size));
        code.assign(bytes, size);
        duk_pop(ctx);
    } else {
        std::memcpy(duk_push_fixed_buffer(ctx, code.size()), code.data(), code.size());
        duk_load_function(ctx);
    }
    duk_push_global_object(ctx);
    duk_call_method(ctx, 0);
    return 1;
}

// `__setup` with the job facts, then `__run`, told to leave its outcome in the heap state.
duk_ret_t call_entries(duk_context* ctx, void* udata) {
    const auto* facts = static_cast<const std::string_view*>(udata);
    HeapState& state = heap_state(ctx);
    duk_push_heapptr(ctx, state.prelude.setup);
    duk_push_lstring(ctx, facts->data(), facts->size());
    duk_json_decode(ctx, -1);
    duk_call(ctx, 1);
    duk_pop(ctx);
    duk_push_heapptr(ctx, state.prelude.run);
    state.direct = true;
    duk_call(ctx, 0);
    return 1;
}

}  // namespace

ScriptContext::ScriptContext() : state_(std::make_unique<HeapState>()) {}

ScriptContext::~ScriptContext() {
    if (ctx_) duk_destroy_heap(ctx_);
}

std::unique_ptr<ScriptContext> ScriptContext::create() {
    std::unique_ptr<ScriptContext> c(new ScriptContext());
    c->ctx_ = duk_create_heap(heap_alloc, heap_realloc, heap_free, c->state_.get(), heap_fatal);
    if (!c->ctx_) return nullptr;
    if (duk_safe_call(c->ctx_, install, nullptr, 0, 1) != DUK_EXEC_SUCCESS) return nullptr;
    duk_pop(c->ctx_);
    c->state_->limits = RunLimits{};
    if (duk_safe_call(c->ctx_, run_prelude, nullptr, 0, 1) != DUK_EXEC_SUCCESS) return nullptr;
    duk_pop(c->ctx_);
    return c;
}

std::optional<ScriptContext::RunResult> ScriptContext::stopped(bool failed) {
    const Stop stop = state_->limits.stop;
    if (stop == Stop::None && !failed) return std::nullopt;
    std::string text = stop != Stop::None ? stop_text(stop) : describe_top(ctx_);
    duk_pop(ctx_);
    return RunResult{RunResult::Kind::Stopped, std::move(text), {}};
}

ScriptContext::RunResult ScriptContext::run(std::string_view script) {
    RunLimits& limits = state_->limits;
    limits = RunLimits{};
    const bool failed = duk_peval_lstring(ctx_, script.data(), script.size()) != 0;
    if (auto result = stopped(failed)) return std::move(*result);
    const bool converted = duk_safe_call(ctx_, to_text, nullptr, 1, 1) == DUK_EXEC_SUCCESS;
    if (!converted || limits.stop != Stop::None) {
        std::string text = limits.stop != Stop::None ? stop_text(limits.stop) : describe_top(ctx_);
        duk_pop(ctx_);
        return {RunResult::Kind::NotText, std::move(text), {}};
    }
    std::size_t len = 0;
    const char* s = duk_get_lstring(ctx_, -1, &len);
    std::string text = utf8_from_engine(std::string_view(s, len));
    duk_pop(ctx_);
    return {RunResult::Kind::Text, std::move(text), {}};
}

bool ScriptContext::entry_points_intact() {
    const HeapState& state = *state_;
    const PreludeFunctions& f = state.prelude;
    void* global = state.prepared_keys.global;
    return evalbox_own_object(ctx_, global, f.setup_key) == f.setup &&
           evalbox_own_object(ctx_, global, f.run_key) == f.run;
}

ScriptContext::RunResult ScriptContext::call_entry_points(std::string_view facts_json) {
    state_->limits = RunLimits{};
    const bool failed = duk_safe_call(ctx_, call_entries, &facts_json, 0, 1) != DUK_EXEC_SUCCESS;
    if (auto result = stopped(failed)) return std::move(*result);
    duk_pop(ctx_);
    return {RunResult::Kind::Answered, {}, std::move(state_->answer)};
}

bool ScriptContext::globals_restorable() const { return evalbox::globals_restorable(ctx_, *state_); }

void ScriptContext::prepare_every_time() { state_->reuse_prepared = false; }

std::uint64_t ScriptContext::reused_times() const { return state_->prepared.reused(); }

}  // namespace evalbox

extern "C" duk_bool_t evalbox_exec_timeout_check(void* udata) {
    auto& limits = static_cast<evalbox::HeapState*>(udata)->limits;
    if (limits.stop != evalbox::Stop::None) return 1;
    if (limits.checks_left == 0) {
        limits.stop = evalbox::Stop::Loop;
        return 1;
    }
    --limits.checks_left;
    return 0;
}
