/*
 * Finds where the statements of a TOML text lie, so that it can be edited by byte offsets with
 * everything else left as it was. scan runs a Scanner over the text one statement at a time and
 * records each one's lines, key and value span; inline_members does the same for the members of
 * one inline table. Values are only measured, not converted, while keys are decoded so they can be
 * compared. Anything that cannot be followed gives an empty result, never a partial layout.
 * key_text and string_text go the other way and quote new text.
 */
#include "toml_layout.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/hex.hpp"
#include "platform/utf8.hpp"

namespace bridge::toml_layout {

namespace {

bool bare_key_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// "1979-05-27": a date that a space may join to its time.
bool date_text(std::string_view token) {
    // Tests the shape alone, so the month and day are not checked for range.
    if (token.size() != 10 || token[4] != '-' || token[7] != '-') return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return digit(c) || c == '-'; });
}

// Takes at most eight digits from its caller, which just fit in 32 bits. An empty text or a
// character that is not a hexadecimal digit gives nothing.
std::optional<std::uint32_t> hex_value(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int nibble = platform::hex_digit(c);
        if (nibble < 0) return std::nullopt;
        value = value * 16 + std::uint32_t(nibble);
    }
    return value;
}

// A cursor over the text. Methods that return bool or optional leave the position past what they
// read on success; after a failure it may be anywhere, and the callers give up.
class Scanner {
public:
    Scanner(std::string_view text, std::vector<Span>* multiline_strings)
        : text_(text), multiline_strings_(multiline_strings) {}

    std::size_t pos() const { return pos_; }
    // Clamped to the end, so advancing too far is harmless and every later substr starts within
    // the text.
    void seek(std::size_t at) { pos_ = std::min(at, text_.size()); }
    bool at_end() const { return pos_ >= text_.size(); }
    // Past the end this gives '\0', which matches no delimiter. Loops that run until a delimiter
    // therefore also need at_end, or they would not stop.
    char peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    // A carriage return counts only together with a line feed; a lone one is no line end, and
    // line_end refuses it.
    bool at_line_feed() const { return peek() == '\n' || (peek() == '\r' && peek(1) == '\n'); }
    void advance(std::size_t n = 1) { seek(pos_ + n); }

    void skip_blanks() {
        while (peek() == ' ' || peek() == '\t') advance();
    }

    void skip_comment() {
        while (!at_end() && peek() != '\n' && peek() != '\r') advance();
    }

    // Past blanks, comments and line feeds, as arrays allow between their elements.
    void skip_blanks_and_lines() {
        for (;;) {
            skip_blanks();
            if (peek() == '#') skip_comment();
            if (!at_line_feed()) return;
            advance(peek() == '\r' ? 2 : 1);
        }
    }

    // Past blanks, a comment and the line feed (or the end of the text); false when
    // anything else follows.
    bool line_end() {
        skip_blanks();
        if (peek() == '#') skip_comment();
        if (at_end()) return true;
        if (!at_line_feed()) return false;
        advance(peek() == '\r' ? 2 : 1);
        return true;
    }

    // Reads dotted keys such as a . "b.c" into two parts, a and b.c. Blanks after the last part
    // are consumed too, so callers can test for '=' or ']' at once.
    std::optional<KeyPath> key_path() {
        KeyPath path;
        for (;;) {
            skip_blanks();
            auto key = simple_key();
            if (!key) return std::nullopt;
            path.push_back(*std::move(key));
            skip_blanks();
            if (peek() != '.') return path;
            advance();
        }
    }

    bool value() {
        const char c = peek();
        if (c == '"' || c == '\'') {
            // Must come before the one-line strings, which would take the first two quotes of """
            // as an empty string and stop at the third.
            if (peek(1) == c && peek(2) == c) return multiline_string(c);
            return c == '"' ? basic_string(nullptr) : literal_string(nullptr);
        }
        if (c == '[') return array();
        if (c == '{') return inline_table(nullptr);
        return scalar();
    }

    // With members null the table is only stepped over. Each span runs from the key's first
    // character to just past the value: { a = 1, b = 2 } gives 2 to 7 and 9 to 14, without blanks
    // or commas.
    bool inline_table(std::vector<InlineMember>* members) {
        advance();  // "{"
        skip_blanks_and_lines();
        // A comma before the closing brace is accepted. At the end of the text key_path fails, so
        // a table left open ends in false.
        while (peek() != '}') {
            const std::size_t begin = pos_;
            auto key = key_path();
            if (!key || peek() != '=') return false;
            advance();
            skip_blanks();
            if (!value()) return false;
            if (members) members->push_back({*std::move(key), {begin, pos_}});
            skip_blanks_and_lines();
            if (peek() == ',') {
                advance();
                skip_blanks_and_lines();
            } else if (peek() != '}') {
                return false;
            }
        }
        advance();  // "}"
        return true;
    }

private:
    std::optional<std::string> simple_key() {
        std::string key;
        if (peek() == '"') {
            if (!basic_string(&key)) return std::nullopt;
            return key;
        }
        if (peek() == '\'') {
            if (!literal_string(&key)) return std::nullopt;
            return key;
        }
        const std::size_t begin = pos_;
        while (bare_key_char(peek())) advance();
        // A bare key needs at least one character; an empty key is possible only in quotes.
        if (pos_ == begin) return std::nullopt;
        return std::string(text_.substr(begin, pos_ - begin));
    }

    // A one-line string in double quotes; `decoded` receives its characters.
    bool basic_string(std::string* decoded) {
        advance();
        while (!at_end() && peek() != '"' && !at_line_feed()) {
            if (peek() != '\\') {
                if (decoded) *decoded += peek();
                advance();
                continue;
            }
            const char escape = peek(1);
            // Steps over the backslash and the character after it together, so an escaped quote
            // does not end the string.
            advance(2);
            if (!decoded) continue;
            switch (escape) {
                case 'b': *decoded += '\b'; break;
                case 't': *decoded += '\t'; break;
                case 'n': *decoded += '\n'; break;
                case 'f': *decoded += '\f'; break;
                case 'r': *decoded += '\r'; break;
                case '"': *decoded += '"'; break;
                case '\\': *decoded += '\\'; break;
                case 'u':
                case 'U': {
                    const std::size_t digits = escape == 'u' ? 4 : 8;
                    const std::string_view hex = text_.substr(pos_, digits);
                    const auto code = hex.size() == digits ? hex_value(hex) : std::nullopt;
                    if (!code || *code > 0x10FFFF) return false;
                    platform::append_utf8(*decoded, *code);
                    advance(digits);
                    break;
                }
                default: return false;
            }
        }
        if (peek() != '"') return false;
        advance();
        return true;
    }

    // Has no escapes: a backslash is an ordinary character, so the slice between the quotes is the
    // value.
    bool literal_string(std::string* decoded) {
        advance();
        const std::size_t begin = pos_;
        while (!at_end() && peek() != '\'' && !at_line_feed()) advance();
        if (peek() != '\'') return false;
        if (decoded) *decoded = std::string(text_.substr(begin, pos_ - begin));
        advance();
        return true;
    }

    // """…""" or '''…''', which may end in up to two more quotes of their own.
    bool multiline_string(char quote) {
        const std::size_t begin = pos_;
        advance(3);
        while (!at_end()) {
            // Only the double-quoted form has escapes; stepping over two characters keeps an
            // escaped quote out of the count below.
            if (quote == '"' && peek() == '\\') {
                advance(2);
            } else if (peek() == quote && peek(1) == quote && peek(2) == quote) {
                // In """a""""" five quotes follow the a: the first two belong to the string and
                // the last three close it. Stopping at three would leave two stray quotes behind
                // the value.
                std::size_t quotes = 3;
                while (quotes < 5 && peek(quotes) == quote) ++quotes;
                advance(quotes);
                // The span includes the quotes. Strings nested in arrays and inline tables are
                // recorded as well, since those are read through value too.
                if (multiline_strings_) multiline_strings_->push_back({begin, pos_});
                return true;
            } else {
                advance();
            }
        }
        return false;
    }

    bool array() {
        advance();  // "["
        for (;;) {
            skip_blanks_and_lines();
            // Tested at the head of each round, so both an empty array and a comma after the last
            // element are accepted.
            if (peek() == ']') break;
            if (!value()) return false;
            skip_blanks_and_lines();
            if (peek() == ',') {
                advance();
            } else if (peek() != ']') {
                return false;
            }
        }
        advance();  // "]"
        return true;
    }

    // A number, a boolean or a date and time.
    bool scalar() {
        const std::size_t begin = pos_;
        const auto stop = [this] {
            const char c = peek();
            return at_end() || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ']' || c == '}' ||
                   c == '#';
        };
        while (!stop()) advance();
        // Joins 1979-05-27 07:32:00 into one value; otherwise the time would be left over and
        // line_end would refuse the line. A blank before a comment is not joined, as no digit
        // follows it.
        if (peek() == ' ' && digit(peek(1)) && date_text(text_.substr(begin, pos_ - begin))) {
            advance();
            while (!stop()) advance();
        }
        // An empty token is no value, which is how "a =" and "[,]" are refused.
        return pos_ > begin;
    }

    std::string_view text_;
    std::vector<Span>* multiline_strings_;
    std::size_t pos_ = 0;
};

// One statement from the start of a line.
std::optional<Statement> statement(Scanner& in) {
    Statement s;
    s.lines.begin = in.pos();
    in.skip_blanks();
    if (in.at_end() || in.at_line_feed()) {
        s.kind = Statement::Kind::Blank;
    } else if (in.peek() == '#') {
        s.kind = Statement::Kind::Comment;
    } else if (in.peek() == '[') {
        // Two brackets with nothing between them open an array of tables, and the same number must
        // close it.
        const bool array = in.peek(1) == '[';
        s.kind = array ? Statement::Kind::ArrayTable : Statement::Kind::Table;
        in.advance(array ? 2 : 1);
        auto key = in.key_path();
        if (!key || in.peek() != ']' || (array && in.peek(1) != ']')) return std::nullopt;
        in.advance(array ? 2 : 1);
        s.key = *std::move(key);
    } else {
        s.kind = Statement::Kind::KeyValue;
        auto key = in.key_path();
        if (!key || in.peek() != '=') return std::nullopt;
        in.advance();
        in.skip_blanks();
        s.value.begin = in.pos();
        if (!in.value()) return std::nullopt;
        s.value.end = in.pos();
        s.key = *std::move(key);
    }
    // Shared by all kinds: it consumes the comment of a comment line and refuses leftovers after a
    // header or value.
    if (!in.line_end()) return std::nullopt;
    s.lines.end = in.pos();
    return s;
}

}  // namespace

std::optional<Layout> scan(std::string_view text) {
    Layout layout;
    Scanner in(text, &layout.multiline_strings);
    // A byte-order mark stays before the first statement, where no edit cuts it away.
    if (text.starts_with("\xEF\xBB\xBF")) in.seek(3);
    while (!in.at_end()) {
        auto next = statement(in);
        // One statement that cannot be read discards the whole layout, so no caller works on
        // offsets from half a text.
        if (!next) return std::nullopt;
        layout.statements.push_back(*std::move(next));
    }
    return layout;
}

std::optional<std::vector<InlineMember>> inline_members(std::string_view text, std::size_t open) {
    Scanner in(text, nullptr);
    in.seek(open);
    // open must be the offset of the brace itself. An offset past the end is clamped, finds no
    // brace and gives nothing. Spans count from the start of text, not from open.
    if (in.peek() != '{') return std::nullopt;
    std::vector<InlineMember> members;
    if (!in.inline_table(&members)) return std::nullopt;
    return members;
}

std::string key_text(std::string_view key) {
    // all_of is true for an empty key, so that case is tested apart: it has to be written as "".
    if (!key.empty() && std::all_of(key.begin(), key.end(), bare_key_char)) return std::string(key);
    return string_text(key);
}

std::string string_text(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    out += "\\u00";
                    out += platform::kLowerHexDigits[static_cast<unsigned char>(c) >> 4];
                    out += platform::kLowerHexDigits[static_cast<unsigned char>(c) & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace bridge::toml_layout
