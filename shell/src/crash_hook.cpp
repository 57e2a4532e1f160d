#include <cxxabi.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "crash_note_file.hpp"
#include "crash_signal.hpp"
#include "shell/crash_note.hpp"
#include "shell/data_folder.hpp"

namespace shell {

namespace {

constexpr std::string_view kNonStringPayload = "non-string panic payload";

std::atomic<bool> installed{false};
std::atomic<bool> note_written{false};
// Taken over at installation and kept for the life of the process, never called.
std::terminate_handler previous_terminate = nullptr;

bool panic_note_written() { return note_written.load(std::memory_order_acquire); }

void write_crash_note(std::string_view message, const PanicLocation& where) {
    // A panic while the note is made (the data folder asking for the application record)
    // must not start another note.
    thread_local bool writing = false;
    if (writing) return;
    writing = true;
    try {
        if (const auto folder = data_dir()) {
            const std::string location = fmt::format("{}:{}:{}", where.file, where.line, where.column);
            note_written.store(true, std::memory_order_release);
            write_crash_note_file(folder->native(), location, message);
        }
    } catch (...) {
        // Out of memory: no note.
    }
    writing = false;
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string message_of(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text != nullptr ? text : std::string(kNonStringPayload);
    } catch (...) {
        return std::string(kNonStringPayload);
    }
}

// An uncaught exception: its place is not known, so its type stands for it.
[[noreturn]] void on_terminate() {
    try {
        const std::exception_ptr exception = std::current_exception();
        const std::type_info* type = abi::__cxa_current_exception_type();
        if (exception && type != nullptr) {
            const std::string type_name = demangled(*type);
            write_crash_note(message_of(exception), {type_name, 0, 0});
        } else {
            write_crash_note("terminate called without an active exception", {"std::terminate", 0, 0});
        }
    } catch (...) {
        // Out of memory: no note.
    }
    std::abort();
}

}  // namespace

void install_crash_note_hook() {
    if (installed.load(std::memory_order_acquire)) return;
    const auto folder = data_dir();
    install_fatal_signal_handlers(folder ? std::string_view(folder->native()) : std::string_view(), &panic_note_written);
    previous_terminate = std::set_terminate(on_terminate);
    installed.store(true, std::memory_order_release);
}

bool crash_note_hook(std::string_view message, const PanicLocation& where) {
    if (!installed.load(std::memory_order_acquire)) return false;
    write_crash_note(message, where);
    return true;
}

}  // namespace shell
