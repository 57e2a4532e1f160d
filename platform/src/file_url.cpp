/*
 * Turns file URLs into paths and back, byte by byte, without checking that the path exists or is
 * UTF-8. Reading checks the scheme, then the host, then the path, and the first failure names the
 * error.
 */
#include "platform/file_url.hpp"

#include "platform/ascii.hpp"
#include "platform/hex.hpp"

namespace platform {

namespace {

constexpr std::string_view kScheme = "file://";

// "%" is not in the set, so a path that itself contains "%41" is written as "%2541" and reads back
// unchanged.
bool kept_as_is(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string FileUrlError::display() const {
    switch (kind) {
        case Kind::NotFileUrl: return "the URL is not a file URL";
        case Kind::OtherHost: return "the file URL names another computer";
        case Kind::NulByte: return "the file URL holds a NUL byte";
        case Kind::NoPath: return "the file URL names no path";
    }
    return "the file URL is not understood";
}

tl::expected<std::string, FileUrlError> path_of_file_url(std::string_view url) {
    using Kind = FileUrlError::Kind;
    if (!url.starts_with(kScheme)) return tl::make_unexpected(FileUrlError{Kind::NotFileUrl});
    const std::string_view rest = url.substr(kScheme.size());
    const std::size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !equal_ignoring_ascii_case(host, "localhost")) {
        return tl::make_unexpected(FileUrlError{Kind::OtherHost});
    }
    if (slash == std::string_view::npos) return tl::make_unexpected(FileUrlError{Kind::NoPath});
    const std::string_view escaped = rest.substr(slash);
    std::string path;
    path.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        // An escape needs two hex digits: "%41" becomes 4 * 16 + 1 = 65, "A", while "%4" at the
        // end or "%zz" stays as written.
        const int high = c == '%' && i + 2 < escaped.size() ? hex_digit(escaped[i + 1]) : -1;
        const int low = high >= 0 ? hex_digit(escaped[i + 2]) : -1;
        if (low >= 0) {
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // Tested after decoding, so "%00" is refused like a raw NUL, which would cut the path
        // short in system calls.
        if (c == '\0') return tl::make_unexpected(FileUrlError{Kind::NulByte});
        path += c;
    }
    return path;
}

std::string file_url_of_path(std::string_view path) {
    std::string url(kScheme);
    url.reserve(kScheme.size() + path.size());
    for (const char c : path) {
        if (kept_as_is(c)) {
            url += c;
        } else {
            // Unsigned, since a negative char would give a negative table index.
            const auto byte = static_cast<unsigned char>(c);
            url += '%';
            url += kLowerHexDigits[byte >> 4];
            url += kLowerHexDigits[byte & 15];
        }
    }
    return url;
}

}  // namespace platform
