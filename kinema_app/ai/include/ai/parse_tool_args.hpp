#pragma once
// Reading a call's arguments into its tool's record. The value is a JSON object, or null
// for a call without arguments (read as an empty object); an argument value larger than
// 64 KiB as compact text is refused before anything else is looked at. The object's members
// are read in their order: a key the record lacks, or a value that does not fit its field,
// fails at once; then the first required field (in field order) that was not given fails.
// A key given a second time fails there.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "ai/tool_args.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace ai {

inline constexpr std::size_t kMaxArgumentBytes = 65536;

struct [[nodiscard]] ArgsError {
    enum class Kind : std::uint8_t { TooLarge, InvalidArguments };
    Kind kind = Kind::InvalidArguments;
    std::string detail;  // what did not fit, e.g. "missing field `kind`"; empty when too large

    // "The arguments are larger than 65536 bytes.", "Invalid arguments: {detail}"
    std::string display() const;
    bool operator==(const ArgsError&) const = default;
};

using ArgsResult = tl::expected<void, ArgsError>;

// The steps of the reading that do not depend on the record. The size is that of the
// compact text, counted without writing the text out.
[[nodiscard]] ArgsResult check_argument_size(const platform::json::Value& args);
std::size_t field_index(std::span<const ArgField> fields, std::string_view key);
[[nodiscard]] ArgsError unknown_field(std::string_view key, std::span<const ArgField> fields);
[[nodiscard]] ArgsError missing_field(std::string_view key);
[[nodiscard]] ArgsError duplicate_field(std::string_view key);

// A value read as a field's kind; the field keeps its value when the reading fails.
[[nodiscard]] ArgsResult read_arg(std::uint64_t& to, const platform::json::Value& value);
[[nodiscard]] ArgsResult read_arg(double& to, const platform::json::Value& value);
[[nodiscard]] ArgsResult read_arg(std::string& to, const platform::json::Value& value);
[[nodiscard]] ArgsResult read_arg(bool& to, const platform::json::Value& value);
[[nodiscard]] ArgsResult read_arg(ArgPair& to, const platform::json::Value& value);
[[nodiscard]] ArgsResult read_arg(platform::json::Value& to, const platform::json::Value& value);

// Null is not given.
template <class T>
[[nodiscard]] ArgsResult read_arg(std::optional<T>& to, const platform::json::Value& value) {
    if (value.is_null()) {
        to.reset();
        return {};
    }
    T read{};
    if (ArgsResult r = read_arg(read, value); !r) return r;
    to = std::move(read);
    return {};
}

template <class R>
[[nodiscard]] tl::expected<R, ArgsError> parse_tool_args(const platform::json::Value& args) {
    if (ArgsResult size = check_argument_size(args); !size) return tl::unexpected(std::move(size.error()));
    static constexpr auto record = R::fields();
    static constexpr auto fields = arg_fields<R>();
    R out{};
    std::array<bool, record.size()> given{};
    for (const platform::json::Member& entry : platform::json::members(args)) {
        const std::size_t i = field_index(fields, entry.first);
        if (i == fields.size()) return tl::unexpected(unknown_field(entry.first, fields));
        if constexpr (!record.empty()) {
            if (given[i]) return tl::unexpected(duplicate_field(entry.first.view()));
            ArgsResult read =
                std::visit([&](auto member) { return read_arg(out.*member, entry.second); }, record[i].member);
            if (!read) return tl::unexpected(std::move(read.error()));
            given[i] = true;
        }
    }
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].required && !given[i]) return tl::unexpected(missing_field(fields[i].key));
    return out;
}

}  // namespace ai
