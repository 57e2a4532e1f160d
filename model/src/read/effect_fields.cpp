// The value readers of the effect fields that are not animated parameters.

#include "read/effect_fields.hpp"

#include "color-core/cube_reader.hpp"

namespace model::effect_fields {

using platform::json::store;

// read_field picks among these overloads by the member's type, so a field of a new type needs an
// overload of its own.
ReadStatus read_into(const Value& v, bool& out, const ReadStyle& style) {
    return store(out, platform::json::read_bool(v, style));
}

ReadStatus read_into(const Value& v, std::uint32_t& out, const ReadStyle& style) {
    return store(out, platform::json::read_u32(v, style));
}

ReadStatus read_into(const Value& v, double& out, const ReadStyle& style) {
    return store(out, platform::json::read_f64(v, style));
}

ReadStatus read_into(const Value& v, Vec2& out, const ReadStyle& style) {
    return store(out, animation::read_value<Vec2>(v, style));
}

// The string holds the cube file's contents. A cube that does not parse becomes a read error
// carrying the parser's message, and `out` is assigned only after success, so a failure leaves it
// as it was.
ReadStatus read_into(const Value& v, LutData& out, const ReadStyle& style) {
    if (!v.is_string()) return tl::unexpected(platform::json::invalid_type(v, "a string", style));
    auto lut = color_core::read_cube_lut(v.str());
    if (!lut) return tl::unexpected(platform::json::ReadError{lut.error().display()});
    out = std::move(*lut);
    return {};
}

namespace {

// Built from the pin's own field list, so a field added there is read here without further change.
constexpr platform::json::RecordShape<PuppetPin> kPin{"struct PuppetPin", platform::json::Forms::ObjectOrArray,
                                                     kFieldTable<PuppetPin>};

platform::json::Read<PuppetPin> read_pin(const Value& v, const ReadStyle& style) {
    return platform::json::read_whole(v, kPin, style);
}

}  // namespace

// Each element goes through read_pin, so a pin may be an object or an array.
ReadStatus read_into(const Value& v, std::vector<PuppetPin>& out, const ReadStyle& style) {
    return store(out, platform::json::read_list(v, style, read_pin));
}

}  // namespace model::effect_fields
