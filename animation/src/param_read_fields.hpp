#pragma once
// Small helpers for the field tables of the parameter readers.

#include <utility>

#include "platform/json_read.hpp"

namespace animation {

// Moves a successful reading into `dst`, or passes the error on.
template <class Dst, class T>
platform::json::ReadStatus store(Dst& dst, platform::json::Read<T>&& read) {
    if (!read) return tl::unexpected(std::move(read.error()));
    dst = std::move(*read);
    return {};
}

// A record read from its defaults.
template <class R>
platform::json::Read<R> read_whole(const platform::json::Value& v, const platform::json::RecordShape<R>& shape,
                                   const platform::json::ReadStyle& style) {
    R out{};
    auto r = platform::json::read_record(v, shape, out, style);
    if (!r) return tl::unexpected(std::move(r.error()));
    return out;
}

}  // namespace animation
