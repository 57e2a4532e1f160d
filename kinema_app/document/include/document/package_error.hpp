#pragma once
// Why a package, or the journal that stores the same records, could not be read or
// written: one error shared by the reader, the writer and the journal.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/file_error.hpp"

namespace document {

class [[nodiscard]] PackageError {
public:
    // The variants in their order, each with its fields.
    struct Io {
        platform::FileError error;
    };
    struct NotAContainer {};
    struct WrongFormat {
        std::string found;
        std::string expected;
    };
    struct TooNew {
        std::uint32_t needs = 0;  // the format version the package needs a reader of
    };
    struct Damaged {
        std::string text;
    };
    struct Limit {
        std::string text;
    };
    struct Migration {
        std::uint32_t from = 0;
        std::string message;
    };
    using Variant = std::variant<Io, NotAContainer, WrongFormat, TooNew, Damaged, Limit, Migration>;

    // From one of the variants: `PackageError(PackageError::TooNew{2})`.
    template <class V>
    requires(std::is_constructible_v<Variant, V&&> && !std::is_same_v<std::remove_cvref_t<V>, PackageError>)
        PackageError(V&& variant)
        : variant_(std::forward<V>(variant)) {}

    const Variant& variant() const { return variant_; }

    // The I/O error's own text, "not a project file", "a project file of {found}, not
    // {expected}", "needs a newer version (format {needs})", "damaged: {text}",
    // "over a limit: {text}", "could not upgrade from format {from}: {message}".
    std::string display() const;

private:
    Variant variant_;
};

// The two variants that most checks raise.
inline PackageError damaged(std::string text) { return PackageError::Damaged{std::move(text)}; }
inline PackageError over_limit(std::string text) { return PackageError::Limit{std::move(text)}; }

}  // namespace document
