/*
 * Parses a serialised descriptor into a tree of typed values. The versioned entry point starts at
 * depth 0 with a fresh budget; after that the descriptor and value readers call each other for
 * nested data, sharing one cursor. The fields are mostly not framed by an outer length, so each
 * reader must consume exactly its own bytes for the next one to line up. The depth limit bounds
 * recursion, the shared budget bounds the total number of declared elements, and an error at any
 * level ends the whole parse.
 */
#include <algorithm>

#include "pictures/psd/descriptor.hpp"
#include "pictures/psd/try.hpp"
#include "pictures/psd/unicode_string.hpp"

namespace pictures::psd {

namespace {

constexpr std::uint64_t kMaxIdBytes = 4096;
// A count from the file reserves at most this many entries up front; a larger vector grows as its
// entries really parse, so a huge count in a short file costs little memory.
constexpr std::uint64_t kReserveItems = 1024;
constexpr std::uint64_t kReserveFloats = 4096;

Result<void> take_budget(ValueBudget& budget, std::uint64_t count) {
    // Comparing before subtracting keeps the unsigned budget from wrapping. The same object is
    // passed through the whole tree, so siblings draw on it as well as children.
    if (count > budget.left) return too_large_error(too_large::kDescriptorValues);
    budget.left -= count;
    return {};
}

Result<ByteString> read_bytes(ByteCursor& c, std::uint64_t n) {
    return c.slice(n).map([](Bytes b) { return ByteString(b.begin(), b.end()); });
}

Result<std::string> read_text(ByteCursor& c) { return read_unicode_string(c, kMaxDescriptorUnits); }

// Validates one item of an "obj " reference.
Result<void> read_reference_item(ByteCursor& c, const FourCC& key) {
    // Both kinds start with a text and two ids; "Enmr" carries one id more.
    if (key == fourcc("prop") || key == fourcc("Enmr")) {
        PSD_CHECK(read_text(c));
        PSD_CHECK(read_descriptor_id(c));
        PSD_CHECK(read_descriptor_id(c));
        if (key == fourcc("Enmr")) PSD_CHECK(read_descriptor_id(c));
        return {};
    }
    if (key == fourcc("Clss")) {
        PSD_CHECK(read_text(c));
        return read_descriptor_id(c).map([](ByteString) {});
    }
    if (key == fourcc("rele")) {
        PSD_CHECK(read_text(c));
        PSD_CHECK(read_descriptor_id(c));
        return c.skip(4);
    }
    if (key == fourcc("Idnt") || key == fourcc("indx")) return c.skip(4);
    if (key == fourcc("name")) {
        PSD_CHECK(read_text(c));
        PSD_CHECK(read_descriptor_id(c));
        return read_text(c).map([](std::string) {});
    }
    // Items carry no length of their own, so an unknown one cannot be stepped over and the parse
    // has to stop.
    return damaged("unknown reference item");
}

}  // namespace

ByteString byte_string(std::string_view text) { return ByteString(text.begin(), text.end()); }

Result<ByteString> read_descriptor_id(ByteCursor& c) {
    PSD_TRY(length, c.u32());
    // A stored length of 0 stands for a four-byte key: 0 is followed by 4 bytes, while 7 is
    // followed by 7.
    const std::uint64_t size = length == 0 ? 4 : length;
    if (size > kMaxIdBytes) return damaged("a descriptor key is too long");
    return read_bytes(c, size);
}

Result<Descriptor> read_descriptor(ByteCursor& c, std::uint32_t depth, ValueBudget& budget) {
    // The root is depth 0 and a depth equal to the limit still passes.
    if (depth > kMaxDescriptorDepth) return too_large_error(too_large::kDescriptorDepth);
    Descriptor d;
    PSD_TRY(name, read_text(c));
    PSD_TRY(class_id, read_descriptor_id(c));
    PSD_TRY(count, c.u32());
    // The declared count is charged before any item is read, so an excessive one fails without
    // looping.
    PSD_CHECK(take_budget(budget, count));
    d.name = std::move(name);
    d.class_id = std::move(class_id);
    d.items.reserve(std::min<std::uint64_t>(count, kReserveItems));
    for (std::uint32_t i = 0; i < count; ++i) {
        PSD_TRY(key, read_descriptor_id(c));
        PSD_TRY(type, c.four());
        PSD_TRY(item, read_descriptor_value(c, type, depth, budget));
        d.items.emplace_back(std::move(key), std::move(item));
    }
    return d;
}

Result<DescriptorValue> read_descriptor_value(ByteCursor& c, const FourCC& t, std::uint32_t depth,
                                              ValueBudget& budget) {
    const auto wrap = [](auto v) { return DescriptorValue{std::move(v)}; };
    if (t == fourcc("Objc") || t == fourcc("GlbO")) {
        // The deeper level is tested inside read_descriptor, so no check is needed here.
        PSD_TRY(nested, read_descriptor(c, depth + 1, budget));
        return wrap(platform::Box<Descriptor>(std::move(nested)));
    }
    if (t == fourcc("VlLs")) {
        // List elements can be lists themselves and then never pass through read_descriptor, so
        // the depth must be tested here to stop list-in-list recursion.
        if (depth + 1 > kMaxDescriptorDepth) return too_large_error(too_large::kDescriptorDepth);
        PSD_TRY(count, c.u32());
        PSD_CHECK(take_budget(budget, count));
        value::List list;
        list.elements.reserve(std::min<std::uint64_t>(count, kReserveItems));
        for (std::uint32_t i = 0; i < count; ++i) {
            PSD_TRY(type, c.four());
            PSD_TRY(element, read_descriptor_value(c, type, depth + 1, budget));
            list.elements.push_back(std::move(element));
        }
        return wrap(std::move(list));
    }
    if (t == fourcc("doub")) return c.f64().map([&](double v) { return wrap(value::Double{v}); });
    if (t == fourcc("UntF")) {
        PSD_TRY(unit, c.four());
        PSD_TRY(v, c.f64());
        return wrap(value::UnitFloat{unit, v});
    }
    if (t == fourcc("TEXT")) return read_text(c).map([&](std::string s) { return wrap(value::Text{std::move(s)}); });
    if (t == fourcc("enum")) {
        PSD_TRY(type_id, read_descriptor_id(c));
        PSD_TRY(value_id, read_descriptor_id(c));
        return wrap(value::Enum{std::move(type_id), std::move(value_id)});
    }
    if (t == fourcc("long")) return c.i32().map([&](std::int32_t v) { return wrap(value::Integer{v}); });
    if (t == fourcc("comp")) {
        // The 64 bits are reinterpreted as signed, so all ones becomes -1.
        return c.u64().map([&](std::uint64_t v) { return wrap(value::LargeInteger{std::int64_t(v)}); });
    }
    if (t == fourcc("bool")) return c.u8().map([&](std::uint8_t v) { return wrap(value::Bool{v != 0}); });
    if (t == fourcc("type") || t == fourcc("GlbC")) {
        PSD_TRY(name, read_text(c));
        PSD_TRY(class_id, read_descriptor_id(c));
        return wrap(value::Class{std::move(name), std::move(class_id)});
    }
    // The payload stays opaque, and its type key is stored beside it so that the writer can emit
    // the same key again.
    if (t == fourcc("alis") || t == fourcc("tdta")) {
        PSD_TRY(length, c.u32());
        PSD_TRY(data, read_bytes(c, length));
        return wrap(value::Raw{t, std::move(data)});
    }
    if (t == fourcc("obj ")) {
        // A reference is walked just to find where it ends; the bytes from the count to the last
        // item are then copied unparsed. One "indx" item keeps 12 bytes: 4 for the count, 4 for
        // the key and 4 for the value.
        const std::uint64_t start = c.position();
        PSD_TRY(count, c.u32());
        PSD_CHECK(take_budget(budget, count));
        for (std::uint32_t i = 0; i < count; ++i) {
            PSD_TRY(key, c.four());
            PSD_CHECK(read_reference_item(c, key));
        }
        const Bytes whole = c.data().subspan(start, c.position() - start);
        return wrap(value::Reference{ByteString(whole.begin(), whole.end())});
    }
    if (t == fourcc("UnFl")) {
        PSD_TRY(unit, c.four());
        PSD_TRY(count, c.u32());
        // Each float counts against the same budget as descriptor items and list elements.
        PSD_CHECK(take_budget(budget, count));
        value::UnitFloats floats{unit, {}};
        floats.values.reserve(std::min<std::uint64_t>(count, kReserveFloats));
        for (std::uint32_t i = 0; i < count; ++i) {
            PSD_TRY(v, c.f64());
            floats.values.push_back(v);
        }
        return wrap(std::move(floats));
    }
    return damaged("unknown descriptor value");
}

Result<Descriptor> read_versioned_descriptor(Bytes bytes) {
    ByteCursor c(bytes);
    PSD_TRY(version, c.u32());
    if (version != 16) return damaged("unknown descriptor version");
    ValueBudget budget;
    return read_descriptor(c, 0, budget);
}

// Turns a failure into nullopt, for callers that do not need the reason.
std::optional<Descriptor> try_read_versioned_descriptor(Bytes bytes) {
    auto d = read_versioned_descriptor(bytes);
    if (!d) return std::nullopt;
    return std::move(*d);
}

}  // namespace pictures::psd
