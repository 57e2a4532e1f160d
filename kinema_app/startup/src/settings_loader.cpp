/*
 * Runs a function on a POSIX thread with a chosen stack size, passing it as a heap object that
 * changes owner once the thread exists.
 */
#include "startup/settings_loader.hpp"

#include <cstring>
#include <memory>

namespace startup {

namespace {

void* run_body(void* body) {
    // Owning the body from the first line frees it on the new thread once it has run.
    const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(body));
    (*owned)();
    return nullptr;
}

}  // namespace

tl::expected<StackThread, std::string> StackThread::start(std::size_t stack_size, std::function<void()> body) {
    pthread_attr_t attributes;
    if (const int error = ::pthread_attr_init(&attributes); error != 0)
        return tl::make_unexpected(std::strerror(error));
    pthread_t handle{};
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    int error = ::pthread_attr_setstacksize(&attributes, stack_size);
    // Skipped when the stack size was refused, so `error` keeps that code for the message.
    if (error == 0) error = ::pthread_create(&handle, &attributes, run_body, owned.get());
    ::pthread_attr_destroy(&attributes);
    if (error != 0) return tl::make_unexpected(std::strerror(error));
    // The thread may already have deleted the body here; release() only forgets the pointer and
    // does not touch the object.
    owned.release();  // the thread owns it now
    return StackThread(handle);
}

void StackThread::join() {
    // Clearing the flag while reading it makes a second call return at once, since a pthread may
    // be joined only once.
    if (!std::exchange(joinable_, false)) return;
    ::pthread_join(handle_, nullptr);
}

}  // namespace startup
