// A stand-in for the expression helper, speaking its frames, that misbehaves on request.
//
// FAKE_HELPER_HELLO chooses how it greets: "ok" (the default), "version2", "results",
// "garbage" (a frame of another protocol), "silent" (never answers), "deaf" (greets, then
// never reads again), "exit3" (writes a line to its error output and exits with status 3)
// or "abort".
// FAKE_HELPER_CHATTY set makes it write 200 KB to its error output before it reads the
// hello and before each answer.
// FAKE_HELPER_LOG names a file that gets one line per start and per request.
//
// Each job's source chooses its result: "n:<number>" answers that number at every time,
// "null" no value, "error:<text>" a failure text, "longerror" a failure of 4097 bytes,
// "empty", "five", "big" and "huge" values that are no value or out of range, "fds" the
// count of descriptors the helper holds beyond 0, 1 and 2; any other source no value and
// the failure "the helper ran {source}". The whole request is answered
// wrongly when a job's source is "exit" (the helper exits), "sleep" (it never answers),
// "short" (one result too few), "otherid", "failed" or "garbage"; "spam" answers rightly,
// then sends three more answers nobody asked for; "flood" answers rightly in a frame
// padded with spaces to the frame limit, "crowd" with a member of a thousand zeros beside
// the job's values.

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "evalbox/frame_stream.hpp"
#include "platform/json.hpp"
#include "platform/json_writer.hpp"

namespace {

std::string env(const char* name, const char* absent) {
    const char* v = std::getenv(name);
    return v ? v : absent;
}

void log_line(const std::string& line) {
    const std::string path = env("FAKE_HELPER_LOG", "");
    if (path.empty()) return;
    if (FILE* f = std::fopen(path.c_str(), "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

int extra_descriptors() {
    int count = 0;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return -1;
    while (const dirent* entry = ::readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        if (entry->d_name[0] != '.' && fd > 2 && fd != ::dirfd(dir)) ++count;
    }
    ::closedir(dir);
    return count;
}

void send(evalbox::OutputStream& out, const std::string& text) { (void)evalbox::write_frame(out, text); }

void chatter() {
    if (env("FAKE_HELPER_CHATTY", "").empty()) return;
    const std::string text(200000, 'e');
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

void forever() {
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

// The answer to one evaluate request, or nothing when the helper is to stop answering.
std::string answer(const platform::json::Value& jobs) {
    platform::json::Writer w;
    w.begin_object();
    w.key("type").string("results");
    w.key("results").begin_array();
    std::size_t index = 0;
    for (const auto& job : jobs) {
        const std::string source(job["source"].str());
        if (source == "short" && index + 1 == jobs.size()) break;
        ++index;
        w.begin_object();
        w.key("id").integer(job["id"].get<std::uint64_t>() + (source == "otherid" ? 1 : 0));
        w.key("values").begin_array();
        const bool number = source.rfind("n:", 0) == 0;
        const bool known = number || source == "fds" || source == "big" || source == "huge" || source == "five" ||
                           source == "empty" || source == "short" || source == "otherid" || source == "failed" ||
                           source == "spam" || source == "flood" || source == "crowd";
        for (std::size_t t = 0; t < job["times"].size(); ++t) {
            if (!known) {
                w.null();
                continue;
            }
            w.begin_array();
            if (number) w.number(std::strtod(source.c_str() + 2, nullptr));
            if (source == "fds") w.integer(extra_descriptors());
            if (source == "big") w.number(1.0000001e9);
            if (source == "huge" || source == "short" || source == "otherid" || source == "failed" ||
                source == "spam" || source == "flood" || source == "crowd") {
                w.number(1e9);
            }
            if (source == "five") {
                for (int k = 0; k < 5; ++k) w.number(k);
            }
            w.end_array();
        }
        w.end_array();
        if (source == "crowd") {
            w.key("padding").begin_array();
            for (int k = 0; k < 1000; ++k) w.integer(0);
            w.end_array();
        }
        if (source.rfind("error:", 0) == 0) {
            w.key("error").string(source.substr(6));
        } else if (source == "longerror") {
            w.key("error").string(std::string(4097, 'x'));
        } else if (!known && source != "null") {
            w.key("error").string("the helper ran " + source);
        }
        w.end_object();
    }
    w.end_array();
    w.end_object();
    return std::move(w).take();
}

}  // namespace

int main() {
    evalbox::InputStream in(STDIN_FILENO);
    evalbox::OutputStream out(STDOUT_FILENO);
    log_line("start");
    const std::string hello = env("FAKE_HELPER_HELLO", "ok");
    if (hello == "exit3") {
        std::fputs("refused by the sandbox\nsecond line\n", stderr);
        return 3;
    }
    if (hello == "abort") std::abort();
    chatter();
    for (;;) {
        auto frame = evalbox::read_frame(in);
        if (!frame) return 0;
        auto request = platform::json::parse(std::string_view(frame->data(), frame->size()));
        if (!request) return 1;
        const std::string type((*request)["type"].str());
        log_line(type + (type == "evaluate" ? " " + std::to_string((*request)["jobs"].size()) : ""));
        if (type == "shutdown") return 0;
        if (type == "hello") {
            if (hello == "silent") forever();
            if (hello == "garbage") {
                (void)out.write(std::string_view("EXP2\0\0\0\0", 8));
                (void)out.flush();
                continue;
            }
            if (hello == "results") send(out, R"({"type":"results","results":[]})");
            else send(out, hello == "version2" ? R"({"type":"hello","version":2})" : R"({"type":"hello","version":1})");
            if (hello == "deaf") forever();
            continue;
        }
        const auto& jobs = (*request)["jobs"];
        for (const auto& job : jobs) {
            const std::string_view source = job["source"].str();
            if (source == "exit") return 0;
            if (source == "sleep") forever();
            if (source == "failed") send(out, R"({"type":"failed","message":"no"})");
            if (source == "garbage") send(out, "{");
        }
        chatter();
        std::string text = answer(jobs);
        for (const auto& job : jobs) {
            if (job["source"].str() == "flood") text.resize(evalbox::kMaxFrame, ' ');
        }
        send(out, text);
        for (const auto& job : jobs) {
            if (job["source"].str() == "spam") {
                for (int k = 0; k < 3; ++k) send(out, text);
            }
        }
    }
}
