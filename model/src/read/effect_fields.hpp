#pragma once
// The parameter tables of the effect kinds: one row per key (its name, the model field it
// fills, whether it is required, its default), read by the shared record layer. Each
// kind's reader is `read_kind` over its table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "animation/param_read.hpp"
#include "model/effect.hpp"
#include "platform/json_read.hpp"

namespace model::effect_fields {

using platform::json::Absence;
using platform::json::Field;
using platform::json::Forms;
using platform::json::FieldOf;
using platform::json::Read;
using platform::json::ReadStatus;
using platform::json::ReadStyle;
using platform::json::RecordOf;
using platform::json::RecordShape;
using platform::json::Value;

// The reader of one kind's parameters: the node object, whose "enabled" and "kind" the
// table does not declare.
using KindReader = Read<Effect> (*)(const Value& node, const ReadStyle& style);

// The value readers, chosen by the type of the field they fill.
template <class T>
ReadStatus read_into(const Value& v, animation::Animated<T>& out, const ReadStyle& style) {
    return animation::store_param(out, v, style);
}
template <class T>
ReadStatus read_into(const Value& v, std::optional<animation::Animated<T>>& out, const ReadStyle& style) {
    return platform::json::store(out, animation::read_param<T>(v, style));
}
ReadStatus read_into(const Value& v, bool& out, const ReadStyle& style);
ReadStatus read_into(const Value& v, std::uint32_t& out, const ReadStyle& style);
ReadStatus read_into(const Value& v, double& out, const ReadStyle& style);
// A 2D point never animated: exactly two numbers.
ReadStatus read_into(const Value& v, Vec2& out, const ReadStyle& style);
// The text of a cube file, parsed at once.
ReadStatus read_into(const Value& v, LutData& out, const ReadStyle& style);
ReadStatus read_into(const Value& v, std::vector<PuppetPin>& out, const ReadStyle& style);

template <auto Member>
ReadStatus read_member(const Value& v, RecordOf<Member>& out, const ReadStyle& style) {
    return read_into(v, out.*Member, style);
}

// One key of a kind: the record layer's field, and what an absent key becomes.
template <class R>
struct Param {
    Field<R> field;
    void (*set_default)(R& out) = nullptr;
};

// `Default` is a whole number or bool that the field (or the constant of an animated
// field) is built from, or a function that gives the value: the template argument
// cannot be a fraction or a record in every compiler we build with.
template <auto Member, auto Default>
void set_member(RecordOf<Member>& out) {
    if constexpr (std::is_invocable_v<decltype(Default)>) {
        out.*Member = Default();
    } else {
        out.*Member = FieldOf<Member>(Default);
    }
}

inline Angle no_turn() { return Angle{0}; }

template <auto Member>
constexpr Param<RecordOf<Member>> required(std::string_view key) {
    return {{key, Absence::Required, &read_member<Member>}};
}

template <auto Member, auto Default>
constexpr Param<RecordOf<Member>> defaulted(std::string_view key) {
    return {{key, Absence::Default, &read_member<Member>}, &set_member<Member, Default>};
}

// Absent or null: none.
template <auto Member>
constexpr Param<RecordOf<Member>> nullable(std::string_view key) {
    return {{key, Absence::Empty, &read_member<Member>}};
}

template <class R, std::size_t N>
constexpr std::array<Field<R>, N> fields_of(const Param<R> (&params)[N]) {
    std::array<Field<R>, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = params[i].field;
    return out;
}

// Kind `Index`'s parameters, read from the node in place by the table `Params`.
template <std::size_t Index, const auto& Params>
Read<Effect> read_kind(const Value& node, const ReadStyle& style) {
    using R = std::variant_alternative_t<Index, Effect>;
    static_assert(std::is_same_v<decltype(Params[0]), const Param<R>&>, "a table of another kind");
    static constexpr auto kFields = fields_of(Params);
    static constexpr RecordShape<R> kShape{"struct EffectNode", Forms::ObjectOnly, kFields};
    R out{};
    for (const auto& p : Params) {
        if (p.set_default) p.set_default(out);
    }
    if (auto r = platform::json::read_record(node, kShape, out, style); !r) return tl::unexpected(std::move(r.error()));
    return Effect(std::in_place_index<Index>, std::move(out));
}

// The readers of kinds 0 to 8, 9 to 27, 28 to 40 and 41 to 56, by index.
std::span<const KindReader, 9> blur_to_chroma_key();
std::span<const KindReader, 19> lut_to_radial_blur();
std::span<const KindReader, 13> box_blur_to_gradient_ramp();
std::span<const KindReader, 16> four_color_gradient_to_block_dissolve();

}  // namespace model::effect_fields
