#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/extra.hpp"

namespace model {

namespace {

using platform::json::Value;

enum class NumberKind { Unsigned, Negative, Floating };

// Integers made in code may be signed although not negative; they count as unsigned.
NumberKind number_kind(const Value& v) {
    if (v.is_number_float()) return NumberKind::Floating;
    if (v.is_number_unsigned()) return NumberKind::Unsigned;
    return v.get<std::int64_t>() < 0 ? NumberKind::Negative : NumberKind::Unsigned;
}

bool numbers_equal(const Value& a, const Value& b) {
    const auto kind = number_kind(a);
    if (kind != number_kind(b)) return false;
    switch (kind) {
        case NumberKind::Floating: return a.get<double>() == b.get<double>();
        case NumberKind::Unsigned: return a.get<std::uint64_t>() == b.get<std::uint64_t>();
        case NumberKind::Negative: return a.get<std::int64_t>() == b.get<std::int64_t>();
    }
    return false;
}

// Each member of `a` must be found in `b` with an equal value. A repeated key's k-th
// occurrence in `a` is matched with its k-th occurrence in `b`, so that every member of
// `b` is matched once and the answer does not depend on the order of the arguments.
bool objects_equal(const Value& a, const Value& b) {
    const auto ma = platform::json::members(a);
    const auto mb = platform::json::members(b);
    if (ma.size() != mb.size()) return false;
    constexpr std::size_t kScanLimit = 16;  // small objects: a scan beats building an index
    if (mb.size() <= kScanLimit) {
        for (std::size_t i = 0; i < ma.size(); ++i) {
            const std::string_view key = ma[i].first;
            std::size_t nth = 0;
            for (std::size_t j = 0; j < i; ++j) nth += ma[j].first == key ? 1 : 0;
            const Value* found = nullptr;
            for (const auto& [k, v] : mb) {
                if (k == key && nth-- == 0) {
                    found = &v;
                    break;
                }
            }
            if (!found || !json_values_equal(ma[i].second, *found)) return false;
        }
        return true;
    }
    struct Occurrences {
        std::vector<const Value*> values;
        std::size_t matched = 0;
    };
    std::unordered_map<std::string_view, Occurrences> index;
    index.reserve(mb.size());
    for (const auto& [k, v] : mb) index[k].values.push_back(&v);
    for (const auto& [key, value] : ma) {
        auto it = index.find(key);
        if (it == index.end()) return false;
        Occurrences& o = it->second;
        if (o.matched == o.values.size() || !json_values_equal(value, *o.values[o.matched++])) return false;
    }
    return true;
}

}  // namespace

bool json_values_equal(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) return numbers_equal(a, b);
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Value::Type::Null: return true;
        case Value::Type::Boolean: return a.get<bool>() == b.get<bool>();
        case Value::Type::String: return a.str() == b.str();
        case Value::Type::Array: {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (!json_values_equal(a[i], b[i])) return false;
            }
            return true;
        }
        case Value::Type::Object: return objects_equal(a, b);
        default: return false;
    }
}

bool Extra::operator==(const Extra& o) const {
    if (entries.size() != o.entries.size()) return false;
    for (auto a = entries.begin(), b = o.entries.begin(); a != entries.end(); ++a, ++b) {
        if (a->first != b->first || !json_values_equal(a->second, b->second)) return false;
    }
    return true;
}

}  // namespace model
