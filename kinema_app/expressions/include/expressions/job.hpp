#pragma once
// One expression job as the editor hands it over: the job's records, shared with the
// helper, and the identity under which its values and failures are kept.

#include <compare>
#include <cstdint>
#include <string>

#include "evalbox/records.hpp"

namespace expressions {

using evalbox::CompInfo;
using evalbox::Job;
using evalbox::LayerInfo;
using evalbox::PropInput;
using evalbox::PropValue;

// One expression-driven property of one open document. Keys order by document,
// composition, layer and the name's bytes.
struct PropertyKey {
    std::uint64_t document = 0;  // the document session's number
    std::uint64_t composition = 0;
    std::uint64_t layer = 0;
    std::string property;  // "position", "opacity", ...

    auto operator<=>(const PropertyKey&) const = default;
    bool operator==(const PropertyKey&) const = default;
};

// The composition of one document whose expressions one evaluation covers.
struct ExpressionScope {
    std::uint64_t document = 0;
    std::uint64_t composition = 0;
};

struct PendingJob {
    Job job;
    PropertyKey key;
};

}  // namespace expressions
