/*
 * Carries the reason for a failure as one variant alternative, with extra data only where the kind
 * alone says too little: a text or a status code. Callers can branch on `kind` or show
 * `display()`.
 */
#pragma once
// Why an update check or a model download failed.

#include <cstdint>
#include <string>
#include <variant>

namespace shell::update {

struct UpdateError {
    struct Unreadable {
        std::string detail;
    };
    struct UnknownKey {};
    struct BadSignature {};
    struct OtherProduct {};
    struct NotHttps {};
    struct SizeMismatch {};
    struct ChecksumMismatch {};
    struct Status {
        std::uint16_t code = 0;
    };
    struct Network {
        std::string detail;
    };
    struct File {
        std::string detail;
    };
    struct Cancelled {};
    using Kind = std::variant<Unreadable, UnknownKey, BadSignature, OtherProduct, NotHttps, SizeMismatch,
                              ChecksumMismatch, Status, Network, File, Cancelled>;

    // A default-constructed error holds the first alternative, `Unreadable` with an empty detail,
    // so the order matters.
    Kind kind;

    std::string display() const;
};

// The error's display text.
inline std::string update_error_text(const UpdateError& error) { return error.display(); }

}  // namespace shell::update
