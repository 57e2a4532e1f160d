/*
 * Builds JSON text in a buffer and passes it to a sink once enough has gathered, with the
 * remainder going out on destruction. Callers issue begin, key, value and end calls in document
 * order, and separate() works out from two flags whether a comma is due. Nesting is not checked,
 * so balanced calls and a key before each object value are up to the caller.
 */
#pragma once
// A compact JSON writer that hands its text to a sink in pieces of a few kilobytes.

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.hpp"
#include "platform/number_text.hpp"

namespace model::vector {

class JsonOut {
public:
    // The sink is held by reference and must outlive the writer, whose destructor still calls it.
    // The extra 256 bytes let a short value cross the threshold without a reallocation.
    explicit JsonOut(const std::function<void(std::string_view)>& sink) : sink_(sink) { buf_.reserve(kChunk + 256); }
    ~JsonOut() { flush(); }
    JsonOut(const JsonOut&) = delete;
    JsonOut& operator=(const JsonOut&) = delete;

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }

    // A key of the current object; `name` is plain ASCII needing no escapes.
    JsonOut& key(std::string_view name) {
        separate();
        buf_ += '"';
        buf_ += name;
        buf_ += "\":";
        after_key_ = true;
        return *this;
    }
    // A key of any text, escaped.
    JsonOut& any_key(const std::string& name) {
        separate();
        platform::json::dump_to(platform::json::Value(name), buf_);
        buf_ += ':';
        after_key_ = true;
        return *this;
    }

    void number(double v) {
        separate();
        // JSON has no notation for NaN or infinity.
        if (std::isfinite(v)) {
            platform::append_json_number(buf_, v);
        } else {
            buf_ += "null";
        }
        spill();
    }
    void number(float v) { number(static_cast<double>(v)); }
    void integer(std::uint64_t v) {
        separate();
        platform::append_integer(buf_, static_cast<unsigned long long>(v));
        spill();
    }
    void boolean(bool v) {
        separate();
        buf_ += v ? "true" : "false";
    }
    void null() {
        separate();
        buf_ += "null";
    }
    void text(std::string_view v) {
        separate();
        buf_ += '"';
        buf_ += v;  // plain ASCII: enumeration and variant names
        buf_ += '"';
    }
    // A variant name written lower-case and hyphenated: "ColorBurn" as "color-burn".
    void hyphenated(std::string_view camel) {
        separate();
        buf_ += '"';
        for (std::size_t i = 0; i < camel.size(); ++i) {
            const char c = camel[i];
            if (c >= 'A' && c <= 'Z') {
                // Every capital but a leading one gets a hyphen: "InvertedRound" becomes
                // "inverted-round".
                if (i > 0) buf_ += '-';
                buf_ += static_cast<char>(c - 'A' + 'a');
            } else {
                buf_ += c;
            }
        }
        buf_ += '"';
    }
    void string(const std::string& v) {
        separate();
        platform::json::dump_to(platform::json::Value(v), buf_);
        spill();
    }
    void json(const platform::json::Value& v) {
        separate();
        platform::json::dump_to(v, buf_);
        spill();
    }
    // Bytes as a lower-case hex string.
    void hex(const std::vector<std::uint8_t>& bytes) {
        static constexpr char digits[] = "0123456789abcdef";
        separate();
        buf_ += '"';
        for (std::uint8_t b : bytes) {
            // High half first: 0xAF gives 10 and 15, written "af".
            buf_ += digits[b >> 4];
            buf_ += digits[b & 15];
            // Checked per byte so that a long array does not pile up in the buffer; the sink may
            // therefore receive a piece that ends inside a string.
            spill();
        }
        buf_ += '"';
    }

private:
    static constexpr std::size_t kChunk = 4096;

    // Runs before every key and value. In {"a":1,"b":2} the value 1 follows a key and takes no
    // comma, while "b" finds both flags false and gets one.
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
        // Set after separate(), which has already placed the container itself among its siblings.
        first_ = true;
    }
    void close(char c) {
        buf_ += c;
        // The closed container was an element of its parent, so whatever follows needs a comma,
        // even after an empty one as in [[],1]. This is why one flag does without a stack.
        first_ = false;
        spill();
    }
    void spill() {
        // Keys, booleans, nulls and names do not check the size, so the buffer can pass kChunk
        // until the next call that does.
        if (buf_.size() >= kChunk) flush();
    }
    void flush() {
        // The view points into buf_, which is cleared next, so the sink must copy what it wants to
        // keep.
        if (!buf_.empty()) sink_(buf_);
        buf_.clear();
    }

    const std::function<void(std::string_view)>& sink_;
    std::string buf_;
    bool first_ = true;
    bool after_key_ = false;
};

}  // namespace model::vector
