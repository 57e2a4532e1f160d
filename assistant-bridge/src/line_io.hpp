#pragma once
// Lines on file descriptors: a reader that refuses a line longer than its limit without
// holding more than the limit, and a writer that puts each line out whole under a lock.

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace bridge {

class LineReader {
public:
    struct Line {
        std::string text;  // without "\n" or "\r\n"
    };
    // A line longer than the limit, skipped up to its end.
    struct TooLong {};
    // The input ended, or could not be read.
    struct End {};
    using Next = std::variant<Line, TooLong, End>;

    LineReader(int fd, std::size_t max_line) : fd_(fd), max_line_(max_line) {}

    // The next line that is not empty.
    Next next();

private:
    // Reads more into the buffer; false at the end of the input.
    bool fill();
    // The line that ends at `end` of the buffer, consumed; none for an empty line.
    std::optional<Next> take(std::size_t end);

    const int fd_;
    const std::size_t max_line_;
    std::unique_ptr<char[]> chunk_;  // what one read gets, made at the first
    std::string buffer_;
    std::size_t start_ = 0;  // the unread part of the buffer begins here
    std::size_t scanned_ = 0;  // no line end before this
    bool skipping_ = false;  // inside a line that was too long
};

class LineWriter {
public:
    explicit LineWriter(int fd) : fd_(fd) {}

    // Writes the whole line or, once writing failed, nothing more.
    void write(std::string_view line);

private:
    const int fd_;
    std::mutex mutex_;
    bool broken_ = false;
};

}  // namespace bridge
