#pragma once
// Small helpers for the field tables of the parameter readers.

#include <cstddef>
#include <string_view>

#include "platform/json_read.hpp"

namespace animation {

// The names every field table uses (this header is private to the readers).
using platform::json::Absence;
using platform::json::Field;
using platform::json::Forms;
using platform::json::Read;
using platform::json::read_bool;
using platform::json::read_f64;
using platform::json::read_string;
using platform::json::read_u32;
using platform::json::read_whole;
using platform::json::ReadStatus;
using platform::json::ReadStyle;
using platform::json::RecordShape;
using platform::json::store;
using platform::json::Value;

// The field that `key` names among `keys` (their positions are the codes), or `Ignored`.
template <class E, std::size_t N>
E field_from_str(const std::string_view (&keys)[N], std::string_view key) {
    for (std::size_t i = 0; i < N; ++i) {
        if (keys[i] == key) return static_cast<E>(i);
    }
    return E::Ignored;
}

}  // namespace animation
