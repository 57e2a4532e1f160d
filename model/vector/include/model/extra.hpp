#pragma once
// The keys of a stored object that are not fields of its record, kept with their JSON
// values so that saving writes them back.

#include <functional>
#include <map>
#include <string>

#include "platform/json.hpp"

namespace model {

// Ordered by the bytes of the key ("Zeta" before "alpha").
struct Extra {
    std::map<std::string, platform::json::Value, std::less<>> entries;

    // Same keys with equal values under `json_values_equal`.
    bool operator==(const Extra& o) const;
};

// JSON equality of stored documents: the same type; numbers of the same kind (unsigned,
// negative or floating) and value, so 1 and 1.0 differ and NaN equals nothing; strings
// byte by byte; arrays in order; objects whatever the order of their keys.
bool json_values_equal(const platform::json::Value& a, const platform::json::Value& b);

}  // namespace model
