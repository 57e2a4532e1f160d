/*
 * Reads a cube lookup table from text into a one-dimensional shaper, a three-dimensional cube, or
 * both. read_cube_lut checks size and encoding, strips comments and blanks, and hands each
 * remaining line to CubeLines, which treats it as a keyword or a row of numbers. Sizes must come
 * before the rows, and once a row is stored no keyword may follow. finish then checks the row
 * count, settles the input ranges and splits the rows between the tables. The first refusal ends
 * the reading.
 */
#include "color-core/cube_reader.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "cube_text.hpp"
#include "platform/white_space.hpp"
#include "platform/blake3.hpp"
#include "platform/utf8.hpp"

namespace color_core {
namespace {

constexpr std::uint64_t kMax1dSize = 65536;
constexpr std::uint64_t kMax3dSize = 129;
constexpr std::size_t kMaxTitleChars = 256;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Reason = std::string_view;
using Status = tl::expected<void, Reason>;

struct Domain {
    Rgb min{0, 0, 0};
    Rgb max{1, 1, 1};
};

Domain uniform(std::array<float, 2> range) { return {{range[0], range[0], range[0]}, {range[1], range[1], range[1]}}; }

// What the lines of a cube text have said so far.
class CubeLines {
public:
    explicit CubeLines(std::size_t text_bytes) : text_bytes_(text_bytes) {}

    // The line must be trimmed and not empty, since its first character decides between row and
    // keyword.
    Status line(std::string_view line) {
        cube_text::Tokens tokens(line);
        const std::string_view first = tokens.next();
        const char c = first.front();
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.') return row(first, tokens);
        if (!rows_.empty()) return tl::unexpected(lut_reason::kKeywordAfterValues);
        return keyword(first, line, tokens);
    }

    // Callable only on an rvalue, as it moves the title and rows out and leaves the object spent.
    tl::expected<Lut, Reason> finish() && {
        if (size_1d_ == 0 && size_3d_ == 0) return tl::unexpected(lut_reason::kNoSize);
        // row refuses surplus rows, so a difference here can only mean too few.
        if (rows_.size() != expected_rows()) return tl::unexpected(lut_reason::kTooFewValues);
        Lut lut;
        lut.title = std::move(title_);
        Domain domain;
        std::array<float, 2> cube_range{0, 1};
        // With a 1D table the domain belongs to the shaper, and the 3D range goes to the cube
        // behind it. A cube alone takes its 3D range as the domain. In both cases a table's own
        // range wins over the DOMAIN lines.
        if (size_1d_ > 0) {
            if (range_1d_) domain = uniform(*range_1d_);
            else if (domain_) domain = *domain_;
            if (range_3d_) cube_range = *range_3d_;
        } else if (range_3d_) {
            domain = uniform(*range_3d_);
        } else if (domain_) {
            domain = *domain_;
        } else if (range_1d_) {
            domain = uniform(*range_1d_);
        }
        for (std::size_t c = 0; c < 3; ++c) {
            // Written as a negation so that NaN bounds are refused as well.
            if (!(domain.max[c] > domain.min[c])) return tl::unexpected(lut_reason::kEmptyRange);
        }
        if (!(cube_range[1] > cube_range[0])) return tl::unexpected(lut_reason::kEmptyRange);
        lut.domain_min = domain.min;
        lut.domain_max = domain.max;
        lut.cube_range = cube_range;
        if (size_1d_ == 0) {
            lut.cube = Table3d{size_3d_, std::move(rows_)};
            return lut;
        }
        if (size_3d_ > 0) {
            // Shaper rows come first in the text: sizes 2 and 2 mean ten rows, two for the shaper
            // and eight for the cube.
            const auto head = rows_.begin() + static_cast<std::ptrdiff_t>(size_1d_);
            lut.cube = Table3d{size_3d_, std::vector<Rgb>(head, rows_.end())};
            rows_.erase(head, rows_.end());
            rows_.shrink_to_fit();
        }
        lut.shaper = Table1d{size_1d_, std::move(rows_)};
        return lut;
    }

private:
    // At the largest sizes this is 65536 + 2146689 = 2212225, far from overflowing.
    std::uint64_t expected_rows() const { return size_1d_ + size_3d_ * size_3d_ * size_3d_; }

    Status keyword(std::string_view word, std::string_view line, cube_text::Tokens& tokens) {
        if (word == "TITLE") {
            // Taken from the raw line rather than the tokens, which keeps the spacing inside the
            // title.
            const auto text = cube_text::trim_quotes(platform::trim_white_space(line.substr(word.size())));
            title_ = std::string(platform::utf8_prefix(text, kMaxTitleChars));
        } else if (word == "LUT_1D_SIZE") {
            return size(tokens, kMax1dSize, size_1d_);
        } else if (word == "LUT_3D_SIZE") {
            return size(tokens, kMax3dSize, size_3d_);
        } else if (word == "DOMAIN_MIN" || word == "DOMAIN_MAX") {
            Rgb values{};
            if (auto r = numbers(tokens, values, lut_reason::kDomainValues); !r) return r;
            // The first DOMAIN line fills in the defaults, so DOMAIN_MAX alone leaves the minimum
            // at 0.
            if (!domain_) domain_.emplace();
            (word == "DOMAIN_MIN" ? domain_->min : domain_->max) = values;
        } else if (word == "LUT_1D_INPUT_RANGE" || word == "LUT_3D_INPUT_RANGE") {
            std::array<float, 2> values{};
            if (auto r = numbers(tokens, values, lut_reason::kRangeValues); !r) return r;
            (word == "LUT_1D_INPUT_RANGE" ? range_1d_ : range_3d_) = values;
        }
        return {};  // other keywords carry nothing read here
    }

    // The output changes only on success, and the lower bound of 2 lets a stored 0 mean that no
    // size was given.
    static Status size(cube_text::Tokens& tokens, std::uint64_t max, std::size_t& out) {
        const std::string_view token = tokens.next();
        if (token.empty()) return tl::unexpected(lut_reason::kSizeMissing);
        const auto value = cube_text::parse_size(token);
        if (!value) return tl::unexpected(value.error());
        if (*value < 2 || *value > max) return tl::unexpected(lut_reason::kSizeRange);
        out = static_cast<std::size_t>(*value);
        return {};
    }

    // Reads as many numbers as `out` holds, each token checked in turn.
    template <std::size_t N>
    static Status numbers(cube_text::Tokens& tokens, std::array<float, N>& out, Reason too_few) {
        for (auto& slot : out) {
            const std::string_view token = tokens.next();
            if (token.empty()) return tl::unexpected(too_few);
            const auto value = cube_text::parse_value(token);
            if (!value) return tl::unexpected(value.error());
            slot = *value;
        }
        return {};
    }

    // Limits are checked before storing, so rows_ cannot grow past the declared sizes.
    Status row(std::string_view first, cube_text::Tokens& tokens) {
        if (size_1d_ == 0 && size_3d_ == 0) return tl::unexpected(lut_reason::kValuesBeforeSize);
        if (rows_.size() == expected_rows()) return tl::unexpected(lut_reason::kTooManyValues);
        if (rows_.empty()) {
            // A row takes at least six bytes ("0 0 0\n"): never reserve past what the text can hold.
            rows_.reserve(std::min<std::size_t>(expected_rows(), text_bytes_ / 6 + 1));
        }
        Rgb values{};
        std::string_view token = first;
        for (std::size_t c = 0; c < 3; ++c) {
            if (token.empty()) return tl::unexpected(lut_reason::kRowTooShort);
            const auto value = cube_text::parse_value(token);
            if (!value) return tl::unexpected(value.error());
            values[c] = *value;
            // After the third number this fetches a fourth token, which must be empty.
            token = tokens.next();
        }
        if (!token.empty()) return tl::unexpected(lut_reason::kRowTooLong);
        rows_.push_back(values);
        return {};
    }

    std::size_t text_bytes_;
    std::string title_;
    std::size_t size_1d_ = 0;
    std::size_t size_3d_ = 0;
    // Optional, so that finish can tell a domain that was given from the default one.
    std::optional<Domain> domain_;
    std::optional<std::array<float, 2>> range_1d_, range_3d_;
    // Rows of both tables in text order; once this is non-empty, keywords are refused.
    std::vector<Rgb> rows_;
};

tl::unexpected<ColorError> unreadable(Reason reason) {
    return tl::unexpected(ColorError{ColorError::LutUnreadable{reason}});
}

}  // namespace

tl::expected<LutData, ColorError> read_cube_lut(std::string_view text) {
    if (text.size() > kCubeByteLimit) return tl::unexpected(ColorError{ColorError::LutTooLarge{kCubeByteLimit}});
    if (!platform::is_utf8(text)) return unreadable(lut_reason::kNotText);
    std::string_view rest = text;
    // Left in place, the mark would become part of the first line's first token.
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());

    CubeLines lines(rest.size());
    while (!rest.empty()) {
        // Without a newline find gives npos, so the last line runs to the end of the text; the
        // next min keeps end + 1 inside it.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        line = line.substr(0, line.find('#'));
        line = platform::trim_white_space(line);  // also takes the "\r" of a "\r\n" ending
        if (line.empty()) continue;
        if (auto r = lines.line(line); !r) return unreadable(r.error());
    }
    auto lut = std::move(lines).finish();
    if (!lut) return unreadable(lut.error());

    LutData data;
    // The id covers the text exactly as given, byte order mark and comments included, so an edited
    // comment yields a new id.
    data.id = platform::blake3_digest(text);
    data.lut = std::make_shared<const Lut>(std::move(*lut));
    data.cube = std::make_shared<const std::string>(text);
    return data;
}

}  // namespace color_core
