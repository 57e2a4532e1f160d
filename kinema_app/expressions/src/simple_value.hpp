#pragma once
// The value of a node of a simple expression: a number, a list of numbers (of any
// length) or a text. Lists of up to four numbers are held inline, so that evaluating the
// usual expressions allocates nothing; a text refers to the tree it came from.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace expressions {

class SimpleValue {
public:
    enum class Kind : std::uint8_t { Number, Vector, Text };

    static SimpleValue number(double x) {
        SimpleValue v;
        v.inline_[0] = x;
        v.size_ = 1;
        return v;
    }
    // A list of `n` zeros, to be filled through `parts_mut`.
    static SimpleValue vector(std::size_t n) {
        SimpleValue v;
        v.kind_ = Kind::Vector;
        v.size_ = n;
        if (n > v.inline_.size()) v.spill_.assign(n, 0.0);
        return v;
    }
    static SimpleValue vector(std::span<const double> parts) {
        SimpleValue v = vector(parts.size());
        std::copy(parts.begin(), parts.end(), v.parts_mut().begin());
        return v;
    }
    static SimpleValue text(std::string_view t) {
        SimpleValue v;
        v.kind_ = Kind::Text;
        v.text_ = t;
        return v;
    }

    Kind kind() const { return kind_; }
    bool is_number() const { return kind_ == Kind::Number; }
    bool is_text() const { return kind_ == Kind::Text; }
    double as_number() const { return inline_[0]; }
    std::string_view as_text() const { return text_; }

    // The numbers: one for a Number, the parts of a Vector, none for a Text.
    std::span<const double> parts() const { return {size_ > inline_.size() ? spill_.data() : inline_.data(), size_}; }
    std::span<double> parts_mut() { return {size_ > inline_.size() ? spill_.data() : inline_.data(), size_}; }

private:
    Kind kind_ = Kind::Number;
    std::size_t size_ = 0;
    std::array<double, 4> inline_{};
    std::vector<double> spill_;
    std::string_view text_;
};

}  // namespace expressions
