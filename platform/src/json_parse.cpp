#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "json_skip.hpp"
#include "json_tree_builder.hpp"
#include "platform/hex.hpp"
#include "platform/json.hpp"
#include "platform/json_outline.hpp"
#include "platform/utf8.hpp"

namespace platform::json {
namespace {

// Where a value stands on the path of the values left out: the index of the step that
// leads below it, or off the path.
constexpr std::size_t kOffPath = static_cast<std::size_t>(-1);

}  // namespace

namespace detail {

class Parser {
public:
    Parser(std::string_view text, const ParseLimits& limits) : s_(text), limits_(limits) {}
    // A parser that leaves out the values at the end of `path`, noting them in `deferred`.
    Parser(std::string_view text, const ParseLimits& limits, std::span<const PathStep> path,
           std::vector<DeferredSpan>& deferred)
        : s_(text), limits_(limits), path_(path), deferred_(&deferred) {}

    // The whole text as one value.
    tl::expected<Value, ParseError> run() {
        skip_ws();
        if (!parse_value(0, deferred_ ? 0 : kOffPath)) return tl::unexpected(std::move(error_));
        return finish();
    }

    // The one value that begins at `begin` at nesting `depth` and ends `text`, built in the
    // room of the value parsed before, which it replaces.
    tl::expected<const Value*, ParseError> run_again(std::string_view text, std::size_t begin, std::size_t depth) {
        tree_.reuse();
        values_ = 0;
        s_ = text;
        pos_ = begin;
        if (!parse_value(depth, kOffPath) || !ends_text()) return tl::unexpected(std::move(error_));
        return &tree_.finish_in_place();
    }

private:
    std::string_view s_;
    const ParseLimits& limits_;
    std::span<const PathStep> path_;
    std::vector<DeferredSpan>* deferred_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t values_ = 0;  // values and keys read into the tree
    ParseError error_;
    // Every value read goes on its stack; arrays and objects gather their entries there.
    TreeBuilder tree_;
    std::string scratch_;  // a string's text when escapes make it differ from the source

    // Marks a failure found at byte `at`; `at == size()` means the end of the text.
    bool fail(const char* message, std::size_t at) {
        std::size_t line = 1, line_start = 0;
        for (std::size_t i = 0; i < at && i < s_.size(); ++i) {
            if (s_[i] == '\n') {
                ++line;
                line_start = i + 1;
            }
        }
        error_.message = message;
        error_.line = line;
        error_.column = at < s_.size() ? at - line_start + 1 : at - line_start;
        return false;
    }

    bool at_end() const { return pos_ >= s_.size(); }
    char peek() const { return s_[pos_]; }

    void skip_ws() {
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
    }

    bool ends_text() {
        skip_ws();
        return pos_ < s_.size() ? fail("trailing characters", pos_) : true;
    }

    tl::expected<Value, ParseError> finish() {
        if (!ends_text()) return tl::unexpected(std::move(error_));
        return tree_.finish();
    }

    // The step below a value at `step` that leads into an array's elements or into the
    // member `key` of an object.
    std::size_t element_step(std::size_t step) const {
        return step < path_.size() && path_[step].any_element ? step + 1 : kOffPath;
    }
    std::size_t member_step(std::size_t step, std::string_view key) const {
        return step < path_.size() && !path_[step].any_element && path_[step].key == key ? step + 1 : kOffPath;
    }

    // Reads one value onto the tree's stack; at the end of the path, its stand-in.
    bool parse_value(std::size_t depth, std::size_t step) {
        if (step == path_.size()) return defer(depth);
        if (!count_value()) return false;
        if (at_end()) return fail("EOF while parsing a value", pos_);
        switch (peek()) {
            case 'n': return parse_ident("null", Value(nullptr));
            case 't': return parse_ident("true", Value(true));
            case 'f': return parse_ident("false", Value(false));
            case '"': {
                std::string_view text;
                if (!parse_string(text)) return false;
                tree_.push_string(text);
                return true;
            }
            case '[': return parse_array(depth + 1, step);
            case '{': return parse_object(depth + 1, step);
            default:
                if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return parse_number();
                return fail("expected value", pos_);
        }
    }

    bool parse_ident(std::string_view word, Value v) {
        for (std::size_t i = 0; i < word.size(); ++i, ++pos_) {
            if (at_end()) return fail("EOF while parsing a value", pos_);
            if (peek() != word[i]) return fail(i == 0 ? "expected value" : "expected ident", pos_);
        }
        tree_.push(std::move(v));
        return true;
    }

    bool count_value() {
        if (++values_ > limits_.max_values) return fail("too many values", pos_);
        return true;
    }

    bool enter(std::size_t depth) {
        if (depth > limits_.max_depth) return fail("recursion limit exceeded", pos_);
        return true;
    }

    // Notes the value that begins here and leaves its index on the stack: an array or an
    // object is passed over by its brackets, anything else parsed (and then dropped).
    bool defer(std::size_t depth) {
        const std::size_t begin = pos_;
        if (!at_end() && (peek() == '[' || peek() == '{')) {
            pos_ = end_of_nested(s_, pos_);
        } else {
            if (!parse_value(depth, kOffPath)) return false;
            tree_.pop();
        }
        tree_.push(Value(static_cast<std::uint64_t>(deferred_->size())));
        // Positions fit: longer texts are refused before parsing.
        deferred_->push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(pos_)});
        return true;
    }

    bool parse_array(std::size_t depth, std::size_t step) {
        if (!enter(depth)) return false;
        const std::size_t below = element_step(step);
        ++pos_;  // '['
        const std::size_t mark = tree_.mark();
        skip_ws();
        if (!at_end() && peek() == ']') {
            ++pos_;
            tree_.end_array(mark);
            return true;
        }
        for (;;) {
            skip_ws();
            if (at_end()) return fail("EOF while parsing a list", pos_);
            if (peek() == ']') return fail("trailing comma", pos_);
            if (!parse_value(depth, below)) return false;
            skip_ws();
            if (at_end()) return fail("EOF while parsing a list", pos_);
            char c = peek();
            ++pos_;
            if (c == ']') break;
            if (c != ',') return fail("expected `,` or `]`", pos_ - 1);
        }
        tree_.end_array(mark);
        return true;
    }

    bool parse_object(std::size_t depth, std::size_t step) {
        if (!enter(depth)) return false;
        ++pos_;  // '{'
        const std::size_t mark = tree_.mark();
        skip_ws();
        if (!at_end() && peek() == '}') {
            ++pos_;
            tree_.end_object(mark);
            return true;
        }
        for (;;) {
            skip_ws();
            if (at_end()) return fail("EOF while parsing an object", pos_);
            if (peek() == '}') return fail("trailing comma", pos_);
            if (peek() != '"') return fail("key must be a string", pos_);
            if (!count_value()) return false;
            std::string_view key;
            if (!parse_string(key)) return false;
            tree_.push_string(key);
            const std::size_t below = member_step(step, key);
            skip_ws();
            if (at_end()) return fail("EOF while parsing an object", pos_);
            if (peek() != ':') return fail("expected `:`", pos_);
            ++pos_;
            skip_ws();
            // Repeated keys stay separate members; readers decide what a repeat means.
            if (!parse_value(depth, below)) return false;
            skip_ws();
            if (at_end()) return fail("EOF while parsing an object", pos_);
            char c = peek();
            ++pos_;
            if (c == '}') break;
            if (c != ',') return fail("expected `,` or `}`", pos_ - 1);
        }
        tree_.end_object(mark);
        return true;
    }

    bool parse_number() {
        const std::size_t start = pos_;
        bool negative = false;
        if (peek() == '-') {
            negative = true;
            ++pos_;
        }
        if (at_end()) return fail("EOF while parsing a value", pos_);
        if (peek() == '0') {
            ++pos_;
            if (!at_end() && peek() >= '0' && peek() <= '9') return fail("invalid number", pos_);
        } else if (peek() >= '1' && peek() <= '9') {
            while (!at_end() && peek() >= '0' && peek() <= '9') ++pos_;
        } else {
            return fail("invalid number", pos_);
        }
        bool is_float = false;
        if (!at_end() && peek() == '.') {
            is_float = true;
            ++pos_;
            if (at_end()) return fail("EOF while parsing a value", pos_);
            if (!(peek() >= '0' && peek() <= '9')) return fail("invalid number", pos_);
            while (!at_end() && peek() >= '0' && peek() <= '9') ++pos_;
        }
        if (!at_end() && (peek() == 'e' || peek() == 'E')) {
            is_float = true;
            ++pos_;
            if (!at_end() && (peek() == '+' || peek() == '-')) ++pos_;
            if (at_end()) return fail("EOF while parsing a value", pos_);
            if (!(peek() >= '0' && peek() <= '9')) return fail("invalid number", pos_);
            while (!at_end() && peek() >= '0' && peek() <= '9') ++pos_;
        }
        const char* first = s_.data() + start;
        const char* last = s_.data() + pos_;
        if (!is_float) {
            if (!negative) {
                std::uint64_t u = 0;
                auto r = std::from_chars(first, last, u);
                if (r.ec == std::errc() && r.ptr == last) {
                    tree_.push(Value(u));
                    return true;
                }
            } else {
                std::int64_t i = 0;
                auto r = std::from_chars(first, last, i);
                // "-0" is a float, so its sign survives.
                if (r.ec == std::errc() && r.ptr == last && i != 0) {
                    tree_.push(Value(i));
                    return true;
                }
            }
        }
        // Floats, and integers beyond the 64-bit ranges.
        double d = 0;
        auto r = std::from_chars(first, last, d);
        if (r.ec == std::errc::result_out_of_range) {
            // Underflow reads as zero; overflow is refused.
            if (!is_huge(first, last)) {
                tree_.push(Value(negative ? -0.0 : 0.0));
                return true;
            }
            return fail("number out of range", start);
        }
        if (r.ec != std::errc() || !std::isfinite(d)) return fail("number out of range", start);
        tree_.push(Value(d));
        return true;
    }

    // Whether an out-of-range decimal overflowed (rather than underflowed): the sign of
    // the decimal order of its first significant digit decides.
    static bool is_huge(const char* first, const char* last) {
        long long order = 0;
        bool seen_digit = false, after_point = false;
        const char* p = first;
        if (*p == '-') ++p;
        for (; p != last && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.') {
                after_point = true;
            } else if (!seen_digit && *p == '0') {
                if (after_point) --order;
            } else if (!seen_digit) {
                seen_digit = true;
                if (after_point) --order;
            } else if (!after_point) {
                ++order;
            }
        }
        if (!seen_digit) return false;
        long long exp = 0;
        if (p != last) {
            ++p;
            bool neg = false;
            if (*p == '+' || *p == '-') neg = *p++ == '-';
            // Saturates far beyond any order a text can reach.
            for (; p != last; ++p) {
                if (exp < 1'000'000'000'000) exp = exp * 10 + (*p - '0');
            }
            if (neg) exp = -exp;
        }
        return order + exp > 0;
    }

    bool read_hex4(std::uint32_t& cp) {
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            if (at_end()) return fail("EOF while parsing a string", pos_);
            int h = hex_digit(peek());
            if (h < 0) return fail("invalid escape", pos_);
            cp = cp * 16 + static_cast<std::uint32_t>(h);
            ++pos_;
        }
        return true;
    }

    // The text of a string: a view of the source when it holds no escape, else of the
    // decoded text in `scratch_`, valid until the next string is read.
    bool parse_string(std::string_view& out) {
        ++pos_;  // opening quote
        const std::size_t start = pos_;
        bool escaped = false;
        for (;;) {
            const std::size_t run = pos_;
            while (!at_end()) {
                unsigned char c = static_cast<unsigned char>(peek());
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++pos_;
            }
            if (escaped) scratch_.append(s_.data() + run, pos_ - run);
            if (at_end()) return fail("EOF while parsing a string", pos_);
            unsigned char c = static_cast<unsigned char>(peek());
            if (c == '"') {
                out = escaped ? std::string_view(scratch_) : s_.substr(start, pos_ - start);
                ++pos_;
                return true;
            }
            if (c < 0x20) return fail("control character (\\u0000-\\u001F) found while parsing a string", pos_);
            if (c >= 0x80) {
                const std::size_t n = utf8_sequence_length(s_, pos_);
                if (n == 0) return fail("invalid unicode code point", pos_);
                if (escaped) scratch_.append(s_.data() + pos_, n);
                pos_ += n;
                continue;
            }
            if (!escaped) {
                escaped = true;
                scratch_.assign(s_.data() + start, pos_ - start);
            }
            if (!parse_escape(scratch_)) return false;
        }
    }

    bool parse_escape(std::string& out) {
        ++pos_;  // backslash
        if (at_end()) return fail("EOF while parsing a string", pos_);
        char e = peek();
        ++pos_;
        switch (e) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return fail("invalid escape", pos_ - 1);
        }
        std::uint32_t cp = 0;
        if (!read_hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("invalid unicode code point", pos_ - 1);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (pos_ + 1 >= s_.size() || s_[pos_] != '\\' || s_[pos_ + 1] != 'u') {
                return fail("lone leading surrogate in hex escape", pos_);
            }
            pos_ += 2;
            std::uint32_t low = 0;
            if (!read_hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail("lone leading surrogate in hex escape", pos_ - 1);
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        append_utf8(out, cp);
        return true;
    }
};

}  // namespace detail

using detail::Parser;

std::string ParseError::display() const {
    return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

namespace {

// Lengths and counts are 32-bit inside the tree.
bool too_long(std::string_view text) { return text.size() > 0xFFFFFFFFu; }

ParseError too_long_error() { return ParseError{"the text is longer than 4 GiB", 1, 0}; }

}  // namespace

tl::expected<Value, ParseError> parse(std::string_view text, const ParseLimits& limits) {
    if (too_long(text)) return tl::unexpected(too_long_error());
    return Parser(text, limits).run();
}

tl::expected<Outline, ParseError> parse_outline(std::string_view text, std::span<const PathStep> path,
                                                const ParseLimits& limits) {
    if (too_long(text)) return tl::unexpected(too_long_error());
    Outline outline{.depth = path.size()};
    auto tree = Parser(text, limits, path, outline.deferred).run();
    if (!tree) {
        // Each value left out lies before the fault, so a fault inside one comes first.
        if (auto fault = DeferredValues(text, outline, limits).first_fault()) return tl::unexpected(std::move(*fault));
        return tl::unexpected(std::move(tree.error()));
    }
    outline.tree = std::move(*tree);
    return outline;
}

DeferredValues::DeferredValues(std::string_view text, const Outline& outline, const ParseLimits& limits)
    : text_(text), spans_(outline.deferred), depth_(outline.depth), limits_(limits), parsed_(spans_.size()),
      parser_(std::make_unique<Parser>(text, limits_)) {}

DeferredValues::~DeferredValues() = default;

tl::expected<const Value*, ParseError> DeferredValues::parse(const Value& stand_in) {
    const auto index = stand_in.get<std::uint64_t>();
    if (!stand_in.is_number_unsigned() || index >= spans_.size()) {
        return tl::unexpected(ParseError{"a value that stands for no part of the text", 0, 0});
    }
    auto tree = parse_at(index);
    if (tree) parsed_[index] = true;
    return tree;
}

std::optional<ParseError> DeferredValues::first_fault() {
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        if (parsed_[i]) continue;
        auto tree = parse_at(i);
        if (!tree) return std::move(tree.error());
    }
    return std::nullopt;
}

tl::expected<const Value*, ParseError> DeferredValues::parse_at(std::size_t index) {
    const DeferredSpan& span = spans_[index];
    // The text ends with the value, so that nothing past it is read.
    const std::size_t end = std::min<std::size_t>(span.end, text_.size());
    return parser_->run_again(text_.substr(0, end), std::min<std::size_t>(span.begin, end), depth_);
}

}  // namespace platform::json
