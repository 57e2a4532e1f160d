#pragma once
// The JSON value tree shared by every reader and writer, with a parser that keeps
// everything as written: member order, repeated keys (as separate members), and the
// three number kinds (unsigned, negative and floating integers apart exactly as written).
//
// A value is 16 bytes. Strings of up to 14 bytes sit inside it; longer strings, and the
// elements of arrays and the members of objects, sit in one block each. A tree built in
// code allocates each block on the heap; a parsed tree allocates its blocks at their final
// size from one arena that its root owns, so that it is built and freed in a few large
// pieces. Copies are deep. Moving a value out of a parsed tree copies it, so that it may
// outlive the tree, and leaves it as it was (running out of memory then ends the program,
// as moves do not fail); any other moved-from value is null. A value cannot be moved into
// a value it holds.
//
// Nothing throws. Reading a value never fails: a member or element that is not there
// reads as null, and `[]` on a value that may change makes it. Pushing onto a value of
// another kind is an error value. A string of more than 4 GiB, or an array or object of
// more than 2^32 - 1 entries, cannot be held: asking for one ends the program, as running
// out of memory does.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/expected.hpp"

namespace platform::json {

struct Member;

// Why an entry could not be added to a value.
struct [[nodiscard]] ValueError {
    enum class Kind : std::uint8_t { NotAnArray, NotAnObject };
    Kind kind = Kind::NotAnArray;

    // "push_back on a JSON value that is no array", "a member added to a JSON value that
    // is no object"
    std::string_view display() const;
    bool operator==(const ValueError&) const = default;
};

template <class T>
using ValueResult = tl::expected<T, ValueError>;

class Value {
public:
    enum class Type : std::uint8_t { Null, Boolean, Signed, Unsigned, Float, String, Array, Object };

    Value() noexcept { clear_bits(); }
    Value(std::nullptr_t) noexcept : Value() {}
    Value(bool b) noexcept : Value() {
        num_.b = b;
        set_type(Type::Boolean);
    }
    // Signed integer types give a signed number even when not negative; unsigned ones an
    // unsigned number.
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>) Value(I n)
    noexcept : Value() {
        if constexpr (std::is_signed_v<I>) {
            num_.i = n;
            set_type(Type::Signed);
        } else {
            num_.u = n;
            set_type(Type::Unsigned);
        }
    }
    Value(double d) noexcept : Value() {
        num_.d = d;
        set_type(Type::Float);
    }
    Value(float f) noexcept : Value(static_cast<double>(f)) {}
    Value(std::string_view s) : Value() { assign_string(s); }
    Value(const std::string& s) : Value(std::string_view(s)) {}
    Value(const char* s) : Value(std::string_view(s)) {}
    // An object when every element is an array of a string and one value; otherwise
    // an array of the elements.
    Value(std::initializer_list<Value> elements);

    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value() { release(); }

    // An empty object or array, with room for `room` entries before it grows.
    static Value object(std::size_t room = 0);
    static Value array(std::size_t room = 0);
    static Value array(std::initializer_list<Value> elements);

    Type type() const { return static_cast<Type>(bytes_[15]); }
    bool is_null() const { return type() == Type::Null; }
    bool is_boolean() const { return type() == Type::Boolean; }
    bool is_number() const { return type() == Type::Signed || type() == Type::Unsigned || type() == Type::Float; }
    bool is_number_integer() const { return type() == Type::Signed || type() == Type::Unsigned; }
    bool is_number_unsigned() const { return type() == Type::Unsigned; }
    bool is_number_float() const { return type() == Type::Float; }
    bool is_string() const { return type() == Type::String; }
    bool is_array() const { return type() == Type::Array; }
    bool is_object() const { return type() == Type::Object; }

    // The value as `T`: a bool, a number type (numbers convert between kinds as C++
    // converts them, saturating where a float does not fit) or std::string. The value must
    // be of a matching kind.
    template <class T>
    T get() const;

    // The bytes of a string; empty for other values.
    std::string_view str() const;

    // Elements of an array, members of an object; 0 for null, 1 for other values.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // The elements of an array; empty for other values (so a loop over a scalar or an
    // object visits nothing).
    std::span<const Value> items() const;
    std::span<Value> items();
    const Value* begin() const { return items().data(); }
    const Value* end() const { return items().data() + items().size(); }
    Value* begin() { return items().data(); }
    Value* end() { return items().data() + items().size(); }

    // Appends to an array; a null value becomes an array first.
    [[nodiscard]] ValueResult<void> push_back(Value v);
    // Appends a member to an object, repeated keys kept; a null value becomes an object first.
    [[nodiscard]] ValueResult<void> push_member(std::string_view key, Value v);
    // The first member named `key` of an object, appended as null when there is none. A
    // value that is no object becomes an empty one first (null, as any other value).
    Value& operator[](std::string_view key);
    // The first member named `key` of an object, or null when there is none.
    const Value& operator[](std::string_view key) const;
    // The element `i` of an array; an array too short grows with nulls to hold it. A value
    // that is no array becomes an empty one first (null, as any other value).
    template <std::integral I>
    Value& operator[](I i) {
        return element_made(static_cast<std::size_t>(i));
    }
    // The element `i` of an array, or null when there is none.
    template <std::integral I>
    const Value& operator[](I i) const {
        return element(static_cast<std::size_t>(i));
    }
    // Whether an object has a member named `key`.
    bool contains(std::string_view key) const;

    // Same type and value (numbers of different kinds compare by value), arrays and
    // objects element by element in order.
    friend bool operator==(const Value& a, const Value& b);

private:
    friend struct Member;
    friend class TreeBuilder;
    friend class TreeWriter;
    friend std::span<const Member> members(const Value& v);
    friend std::span<Member> members(Value& v);

    // Byte 15 holds the type, byte 14 the length of an inline string (bytes 0 to 13 its
    // text); otherwise bytes 0 to 7 point to the block, bytes 8 to 11 count its bytes or
    // entries, and byte 13 holds the block flags.
    union Number {
        bool b;
        std::int64_t i;
        std::uint64_t u;
        double d;
        char* chars;
        Value* values;
        Member* members;
    };
    static constexpr std::size_t kInline = 14;
    static constexpr std::uint8_t kHeapString = 0xFF;
    // The block lies in an arena and is never freed on its own.
    static constexpr std::uint8_t kInArena = 1;
    // The block, on the heap, carries the arena of its tree, freed with it.
    static constexpr std::uint8_t kOwnsArena = 2;
    // The block, on the heap, grew out of an arena: its entries point into that arena.
    static constexpr std::uint8_t kHoldsArena = 4;

    union {
        Number num_;
        char bytes_[16];
    };

    void clear_bits() noexcept {
        for (char& c : bytes_) c = 0;
    }
    void set_type(Type t) noexcept { bytes_[15] = static_cast<char>(t); }
    std::uint32_t count() const noexcept;
    void set_count(std::uint32_t n) noexcept;
    bool inline_string() const noexcept { return static_cast<std::uint8_t>(bytes_[14]) != kHeapString; }
    void assign_string(std::string_view s);
    std::uint8_t flags() const noexcept {
        return type() == Type::String && inline_string() ? 0 : static_cast<std::uint8_t>(bytes_[13]);
    }
    void set_flags(std::uint8_t f) noexcept { bytes_[13] = static_cast<char>(f); }
    // Takes the bytes as they are, even a block in an arena: only for moves within a tree.
    void steal(Value& o) noexcept {
        for (std::size_t i = 0; i < 16; ++i) bytes_[i] = o.bytes_[i];
        o.clear_bits();
    }
    void release() noexcept;
    void copy_from(const Value& o);
    std::span<Member> member_span() const;
    template <class T>
    static T saturate(double d) {
        if (!(d == d)) return T{};
        if (d <= static_cast<double>(std::numeric_limits<T>::lowest())) return std::numeric_limits<T>::lowest();
        if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        return static_cast<T>(d);
    }
    const Value& element(std::size_t i) const;
    Value& element_made(std::size_t i);
    // Appends to a value that is an array or object already.
    Value& append(Value v);
    Member& append_member(std::string_view key, Value v);
    template <class T>
    static T* regrow(T* old, std::size_t size, std::size_t wanted, std::uint8_t& flags);
    void reserve_items(std::size_t n);
    void reserve_members(std::size_t n);
};

static_assert(sizeof(Value) == 16);

// The key of an object's member: text that reads as a std::string_view.
class Key {
public:
    Key() = default;
    explicit Key(std::string_view text) : text_(text) {}
    std::string_view view() const { return text_.str(); }
    operator std::string_view() const { return text_.str(); }
    friend bool operator==(const Key& a, const Key& b) { return a.view() == b.view(); }
    friend bool operator==(const Key& a, std::string_view b) { return a.view() == b; }
    friend auto operator<=>(const Key& a, std::string_view b) { return a.view() <=> b; }

private:
    Value text_;  // always a string
};

// An object's member: a key and its value.
struct Member {
    Key first;
    Value second;

    Member() = default;
    Member(std::string_view key, Value value) : first(key), second(std::move(value)) {}
    bool operator==(const Member&) const = default;
};

template <class T>
T Value::get() const {
    if constexpr (std::is_same_v<T, bool>) {
        return type() == Type::Boolean && num_.b;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(str());
    } else if constexpr (std::is_floating_point_v<T>) {
        switch (type()) {
            case Type::Signed: return static_cast<T>(num_.i);
            case Type::Unsigned: return static_cast<T>(num_.u);
            case Type::Float: return static_cast<T>(num_.d);
            default: return T{};
        }
    } else {
        static_assert(std::is_integral_v<T>, "a bool, a number type or std::string");
        switch (type()) {
            case Type::Signed: return static_cast<T>(num_.i);
            case Type::Unsigned: return static_cast<T>(num_.u);
            case Type::Float: return saturate<T>(num_.d);
            default: return T{};
        }
    }
}

// The members of an object in order, repeated keys included; empty for other values.
std::span<const Member> members(const Value& v);
std::span<Member> members(Value& v);

// Appends `key: value` at the end of an object (a null value becomes an object first).
[[nodiscard]] inline ValueResult<void> push_member(Value& object, std::string_view key, Value value) {
    return object.push_member(key, std::move(value));
}

struct ParseLimits {
    // Arrays and objects nested deeper than this are refused ("recursion limit exceeded").
    std::size_t max_depth = 127;
    // More values than this in one tree, an object's keys counted among them, are refused
    // as they are read ("too many values").
    std::size_t max_values = std::numeric_limits<std::size_t>::max();
};

struct [[nodiscard]] ParseError {
    std::string message;  // the decoder's description, e.g. "trailing comma"
    std::size_t line = 0;  // 1-based
    std::size_t column = 0;
    // "{message} at line {line} column {column}"
    std::string display() const;
};

// Parses exactly one JSON value; white space (space, tab, line feed, carriage return)
// may surround it. Strings must be valid UTF-8.
tl::expected<Value, ParseError> parse(std::string_view text, const ParseLimits& limits = {});

// The greatest depth of "[" and "{" outside strings, read from the bytes alone, so a
// caller can refuse a deep text before parsing it: backslashes escape within strings,
// closers never take the depth below 0 and brackets need not match.
std::size_t deepest_nesting(std::string_view text);

// Compact text: no white space, members in order, numbers as `format_number` writes
// them, non-finite floats as null, strings with the usual escapes (non-ASCII unchanged).
std::string dump(const Value& value);
void dump_to(const Value& value, std::string& out);

}  // namespace platform::json
