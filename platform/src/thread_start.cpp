/*
 * Starts a pthread with a chosen name, stack size and detach state, and reports failure as text.
 * Name and body travel in a heap object that start_thread owns until pthread_create succeeds and
 * the new thread frees after the body returns.
 */
#include "platform/thread_start.hpp"

#include <memory>
#include <system_error>

namespace platform {

namespace {

struct StartedThread {
    std::string name;
    std::function<void()> body;
};

void* run_started_thread(void* raw) {
    const std::unique_ptr<StartedThread> started(static_cast<StartedThread*>(raw));
    // Linux refuses names over 15 bytes; the result is ignored, so the body then runs under the
    // inherited name.
    if (!started->name.empty()) ::pthread_setname_np(::pthread_self(), started->name.c_str());
    started->body();
    return nullptr;
}

tl::unexpected<std::string> system_reason(int error) { return tl::unexpected(std::system_category().message(error)); }

}  // namespace

void Thread::join() {
    // Clearing the flag first makes a second join do nothing.
    if (std::exchange(joinable_, false)) ::pthread_join(handle_, nullptr);
}

tl::expected<Thread, std::string> start_thread(ThreadOptions options, std::function<void()> body) {
    auto started = std::make_unique<StartedThread>(StartedThread{std::move(options.name), std::move(body)});
    pthread_attr_t attributes;
    if (const int failed = ::pthread_attr_init(&attributes); failed != 0) return system_reason(failed);
    int failed = ::pthread_attr_setdetachstate(&attributes,
                                               options.joinable ? PTHREAD_CREATE_JOINABLE : PTHREAD_CREATE_DETACHED);
    // Zero keeps the default stack size.
    if (failed == 0 && options.stack_bytes != 0) failed = ::pthread_attr_setstacksize(&attributes, options.stack_bytes);
    pthread_t handle{};
    if (failed == 0) failed = ::pthread_create(&handle, &attributes, run_started_thread, started.get());
    ::pthread_attr_destroy(&attributes);
    if (failed != 0) return system_reason(failed);
    // The thread may have finished and freed the object by now; release only forgets the pointer
    // without touching it.
    started.release();  // the thread owns it now
    return Thread(handle, options.joinable);
}

}  // namespace platform
