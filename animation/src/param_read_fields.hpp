#pragma once
// Small helpers for the field tables of the parameter readers.

#include <utility>

#include "platform/json_read.hpp"

namespace animation {

// The names every field table uses (this header is private to the readers).
using platform::json::Absence;
using platform::json::Field;
using platform::json::Read;
using platform::json::ReadStatus;
using platform::json::ReadStyle;
using platform::json::RecordShape;
using platform::json::Value;
using platform::json::read_bool;
using platform::json::read_f64;
using platform::json::read_string;
using platform::json::read_u32;

// Moves a successful reading into `dst`, or passes the error on.
template <class Dst, class T>
ReadStatus store(Dst& dst, Read<T>&& read) {
    if (!read) return tl::unexpected(std::move(read.error()));
    dst = std::move(*read);
    return {};
}

// A record read from its defaults.
template <class R>
Read<R> read_whole(const Value& v, const RecordShape<R>& shape, const ReadStyle& style) {
    R out{};
    auto r = platform::json::read_record(v, shape, out, style);
    if (!r) return tl::unexpected(std::move(r.error()));
    return out;
}

}  // namespace animation
