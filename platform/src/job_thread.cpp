#include "platform/job_thread.hpp"

#include "platform/thread_start.hpp"
#include "platform/utf8.hpp"

namespace platform {

namespace {

// The bytes of a thread name, without its terminating zero.
constexpr std::size_t kThreadNameBytes = 15;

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
    return start_thread({.name = std::move(name)}, std::move(body)).map([](const Thread&) {});
}

}  // namespace platform
