#pragma once
// The streaming JSON writer: compact text written value by value, commas and colons
// placed for the caller. Strings are escaped like the tree writer's (invalid UTF-8 as
// U+FFFD); numbers that are not finite are written as null.
//
// The text collects in the writer's buffer; with a sink, the buffer is handed over in
// pieces of a few kilobytes as it fills and at `flush` (and on destruction).

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/json.hpp"
#include "platform/json_out.hpp"

namespace platform::json {

// Appends `text` as a quoted JSON string.
void append_quoted(std::string& out, std::string_view text);

class Writer final : public Out {
public:
    using Sink = std::function<void(std::string_view)>;

    Writer() = default;
    explicit Writer(Sink sink) : Writer(std::move(sink), std::string()) {}
    // Writes through `buffer`, whose room a caller that writes many short texts keeps
    // between writers (see `take`), so that none of them allocates.
    Writer(Sink sink, std::string buffer) : sink_(std::move(sink)), buf_(std::move(buffer)) {
        buf_.clear();
        buf_.reserve(kChunk + 256);
    }
    ~Writer() override { flush(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void begin_object() override { open('{'); }
    void end_object() override { close('}'); }
    void begin_array() override { open('['); }
    void end_array() override { close(']'); }

    Writer& key(std::string_view name) override {
        separate();
        append_quoted(buf_, name);
        buf_ += ':';
        after_key_ = true;
        return *this;
    }

    void unsigned_integer(std::uint64_t v) override;
    void signed_integer(std::int64_t v) override;
    void boolean(bool v) override {
        separate();
        buf_ += v ? "true" : "false";
    }
    void null() override {
        separate();
        buf_ += "null";
    }
    void string(std::string_view v) override {
        separate();
        append_quoted(buf_, v);
        spill();
    }
    void value(const Value& v) override {
        separate();
        dump_to(v, buf_);
        spill();
    }
    // Bytes as a lower-case hex string.
    void hex(std::span<const std::uint8_t> bytes);
    // A 32-bit float in the shortest digits that read back to it, in the form of
    // `json_number_text(float)` (number_text.hpp); null when it is not finite.
    void float32(float v);

    // The text written so far, for a writer without a sink; `take` hands over the buffer
    // (with a sink, what `flush` has not handed on yet, and the buffer's room).
    const std::string& text() const { return buf_; }
    std::string take() && { return std::move(buf_); }

    // Drops what is buffered and hands nothing more to the sink: what a writer of a
    // document refused half-way calls, so that the sink's last piece is not a fragment it
    // could take for the end. The sink must still drop what it received.
    void discard() {
        buf_.clear();
        sink_ = nullptr;
    }

    // Hands what is buffered to the sink.
    void flush() {
        if (sink_ && !buf_.empty()) {
            sink_(buf_);
            buf_.clear();
        }
    }

protected:
    void finite_number(double v) override;

private:
    static constexpr std::size_t kChunk = 4096;

    void separate() {
        if (after_key_) {
            after_key_ = false;
        } else if (!first_) {
            buf_ += ',';
        }
        first_ = false;
    }
    void open(char c) {
        separate();
        buf_ += c;
        first_ = true;
    }
    void close(char c) {
        buf_ += c;
        first_ = false;
        spill();
    }
    void spill() {
        if (sink_ && buf_.size() >= kChunk) flush();
    }

    Sink sink_;
    std::string buf_;
    bool first_ = true;
    bool after_key_ = false;
};

}  // namespace platform::json
