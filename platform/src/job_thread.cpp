#include "platform/job_thread.hpp"

#include <pthread.h>

#include <memory>
#include <system_error>

#include "platform/utf8.hpp"

namespace platform {

namespace {

// The bytes of a thread name, without its terminating zero.
constexpr std::size_t kThreadNameBytes = 15;

struct StartedThread {
    std::string name;
    std::function<void()> body;
};

void* run_started_thread(void* raw) {
    const std::unique_ptr<StartedThread> started(static_cast<StartedThread*>(raw));
    ::pthread_setname_np(::pthread_self(), started->name.c_str());
    started->body();
    return nullptr;
}

}  // namespace

std::string job_thread_name(std::string_view job_name) {
    std::string name = "job: ";
    name += job_name;
    if (name.size() <= kThreadNameBytes) return name;
    std::size_t cut = kThreadNameBytes;
    while (cut > 0 && platform::is_utf8_continuation(name[cut])) --cut;
    name.resize(cut);
    return name;
}

tl::expected<void, std::string> start_detached_thread(std::string name, std::function<void()> body) {
    auto started = std::make_unique<StartedThread>(StartedThread{std::move(name), std::move(body)});
    pthread_attr_t attributes;
    if (const int failed = ::pthread_attr_init(&attributes); failed != 0) {
        return tl::unexpected(std::system_category().message(failed));
    }
    ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const int failed = ::pthread_create(&thread, &attributes, run_started_thread, started.get());
    ::pthread_attr_destroy(&attributes);
    if (failed != 0) return tl::unexpected(std::system_category().message(failed));
    started.release();  // the thread owns it now
    return {};
}

}  // namespace platform
