/*
 * Keeps JSON values in 16 bytes each, with arrays, objects and longer strings in blocks that lie
 * on the heap or in an Arena. TreeBuilder stacks raw entries, gathers them into arena blocks, and
 * finish gives a root whose heap block owns that arena and frees it last. Flags in a value say
 * which case holds, and release, regrow and the move constructor go by them. A value tied to an
 * arena it does not own is copied when moved, so that it does not depend on another tree's memory.
 */
#include <sanitizer/asan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "json_tree_builder.hpp"
#include "platform/json.hpp"

namespace platform::json {

// Pieces of memory handed out in order from large chunks, all freed together.
class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() {
        for (void* chunk : chunks_) ::operator delete(chunk);
    }

    // Rounds a request up to a multiple of 8, so 13 bytes take 16 and next_ stays aligned for the
    // following piece. When the current chunk is too short, its tail is left unused and a new
    // chunk begins.
    void* allocate(std::size_t bytes) {
        bytes = (bytes + 7) & ~std::size_t{7};
        if (bytes > static_cast<std::size_t>(end_ - next_)) grow(bytes);
        void* p = next_;
        next_ += bytes;
        ASAN_UNPOISON_MEMORY_REGION(p, bytes);
        return p;
    }

    // Frees every chunk but the current one, whose memory the next pieces take. Under the
    // address sanitizer that memory is off limits until it is handed out again, so a
    // pointer into the last tree is caught.
    void reset() {
        if (chunks_.empty()) return;
        for (std::size_t i = 0; i + 1 < chunks_.size(); ++i) ::operator delete(chunks_[i]);
        chunks_.erase(chunks_.begin(), chunks_.end() - 1);
        next_ = static_cast<char*>(chunks_.front());
        ASAN_POISON_MEMORY_REGION(next_, static_cast<std::size_t>(end_ - next_));
    }

private:
    void grow(std::size_t bytes) {
        // Chunks double from 64 KiB up to 4 MiB; a larger piece gets a chunk of its own.
        next_chunk_ = next_chunk_ < (std::size_t{4} << 20) ? next_chunk_ * 2 : next_chunk_;
        const std::size_t size = bytes > next_chunk_ ? bytes : next_chunk_;
        // Room for the pointer is made first: were push_back to throw once the chunk was
        // allocated, nothing would free that chunk.
        chunks_.reserve(chunks_.size() + 1);
        char* chunk = static_cast<char*>(::operator new(size));
        chunks_.push_back(chunk);
        next_ = chunk;
        end_ = chunk + size;
    }

    std::vector<void*> chunks_;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t next_chunk_ = std::size_t{32} << 10;
};

namespace {

constexpr std::size_t kMaxCount = 0xFFFFFFFFu;

// More than a value can count ends the program, as running out of memory does.
[[noreturn]] void beyond_count(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// What a missing member or element reads as.
const Value& none() {
    // One shared null that lookups return by reference when they find nothing.
    static const Value kNone;
    return kNone;
}

// A heap block of elements of T after an 8-byte header holding its capacity; a block that
// owns its tree's arena has the arena's address in 8 more bytes before that. A block in an
// arena has no header: it is made full and never grows in place.
template <class T>
struct Block {
    static constexpr std::size_t kHeader = 8;
    static_assert(alignof(T) <= kHeader);

    // Returns the address of the elements, not of the allocation. For 4 values of 16 bytes it
    // takes 8 + 64 bytes, and 8 more in front when an arena is owned; release and regrow step back
    // by the same amounts.
    static T* on_heap(std::size_t capacity, Arena* owned) {
        const std::size_t extra = owned ? sizeof(Arena*) : 0;
        char* raw = static_cast<char*>(::operator new(extra + kHeader + capacity * sizeof(T)));
        if (owned) std::memcpy(raw, &owned, sizeof owned);
        return start(raw + extra, capacity);
    }
    static T* in_arena(Arena& arena, std::size_t size) { return static_cast<T*>(arena.allocate(size * sizeof(T))); }
    static std::uint32_t capacity_of(const T* elements) {
        std::uint32_t capacity;
        std::memcpy(&capacity, reinterpret_cast<const char*>(elements) - kHeader, sizeof capacity);
        return capacity;
    }
    static Arena* arena_of(const T* elements) {
        Arena* arena;
        std::memcpy(&arena, reinterpret_cast<const char*>(elements) - kHeader - sizeof arena, sizeof arena);
        return arena;
    }
    // Destroys the first `size` elements, then frees the block as its flags say.
    static void release(T* elements, std::size_t size, std::uint8_t flags, bool owns_arena) {
        if (!elements) return;
        // Runs for arena blocks too: an entry changed since the tree was built may own a heap
        // block that the arena knows nothing of.
        for (std::size_t i = 0; i < size; ++i) elements[i].~T();
        if (flags & 1) return;  // in an arena
        char* raw = reinterpret_cast<char*>(elements) - kHeader;
        if (owns_arena) {
            // The address is read before the block that holds it is freed, and the arena goes
            // last, after the elements whose blocks may lie in it.
            Arena* arena = arena_of(elements);
            ::operator delete(raw - sizeof arena);
            delete arena;
            return;
        }
        ::operator delete(raw);
    }

private:
    static T* start(char* raw, std::size_t capacity) {
        const auto c = static_cast<std::uint32_t>(capacity);
        std::memcpy(raw, &c, sizeof c);
        return reinterpret_cast<T*>(raw + kHeader);
    }
};

}  // namespace

std::uint32_t Value::count() const noexcept {
    std::uint32_t n;
    std::memcpy(&n, bytes_ + 8, sizeof n);
    return n;
}

void Value::set_count(std::uint32_t n) noexcept { std::memcpy(bytes_ + 8, &n, sizeof n); }

// Byte 14 tells the two forms apart: it holds the length of a short string, or kHeapString when
// the text is in a block and its length is in the count.
void Value::assign_string(std::string_view s) {
    if (s.size() > kMaxCount) beyond_count("a JSON string longer than 4 GiB");
    if (s.size() <= kInline) {
        std::memcpy(bytes_, s.data(), s.size());
        bytes_[14] = static_cast<char>(s.size());
    } else {
        num_.chars = static_cast<char*>(::operator new(s.size()));
        std::memcpy(num_.chars, s.data(), s.size());
        set_count(static_cast<std::uint32_t>(s.size()));
        bytes_[14] = static_cast<char>(kHeapString);
    }
    set_type(Type::String);
}

std::string_view Value::str() const {
    if (type() != Type::String) return {};
    if (inline_string()) return {bytes_, static_cast<std::size_t>(static_cast<std::uint8_t>(bytes_[14]))};
    return {num_.chars, count()};
}

void Value::release() noexcept {
    const std::uint8_t f = flags();
    switch (type()) {
        case Type::String:
            if (!inline_string() && !(f & kInArena)) ::operator delete(num_.chars);
            break;
        case Type::Array: Block<Value>::release(num_.values, count(), f, f & kOwnsArena); break;
        case Type::Object: Block<Member>::release(num_.members, count(), f, f & kOwnsArena); break;
        default: break;
    }
    clear_bits();
}

// Fills a value that holds nothing yet. Arrays, objects and longer strings get heap blocks of
// their own, whatever arena the source uses, so the copy can outlive the source tree.
void Value::copy_from(const Value& o) {
    switch (o.type()) {
        case Type::String: assign_string(o.str()); return;
        case Type::Array: {
            set_type(Type::Array);
            const auto from = o.items();
            if (from.empty()) return;
            num_.values = Block<Value>::on_heap(from.size(), nullptr);
            for (std::size_t i = 0; i < from.size(); ++i) {
                new (num_.values + i) Value(from[i]);
                // The count grows with the elements made, so if copying one throws, the destructor
                // takes down just those before it.
                set_count(static_cast<std::uint32_t>(i + 1));
            }
            return;
        }
        case Type::Object: {
            set_type(Type::Object);
            const auto from = o.member_span();
            if (from.empty()) return;
            num_.members = Block<Member>::on_heap(from.size(), nullptr);
            for (std::size_t i = 0; i < from.size(); ++i) {
                new (num_.members + i) Member(from[i]);
                set_count(static_cast<std::uint32_t>(i + 1));
            }
            return;
        }
        default:
            for (std::size_t i = 0; i < 16; ++i) bytes_[i] = o.bytes_[i];
    }
}

Value::Value(const Value& o) : Value() { copy_from(o); }

Value::Value(Value&& o) noexcept : Value() {
    // Blocks in another owner's arena cannot change hands, so such a value is copied and `o` keeps
    // its content. A root that owns its arena is stolen whole, arena included.
    if (o.flags() & (kInArena | kHoldsArena)) {
        copy_from(o);
    } else {
        steal(o);
    }
}

Value& Value::operator=(const Value& o) {
    if (this != &o) {
        // The copy is finished before the old content goes, since `o` may be an element of this
        // value and copying may throw.
        Value copy(o);
        release();
        steal(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& o) noexcept {
    if (this == &o) return *this;
    // Taken first: `o` may lie inside this value (v = std::move(v[0])).
    Value taken(std::move(o));
    release();
    steal(taken);
    return *this;
}

// A list becomes an object when it has entries and each is an array of two that starts with a
// string: {{"a", 1}, {"b", 2}} gives two members, while {"a", 1} gives an array. The static array
// function makes an array in both cases.
Value::Value(std::initializer_list<Value> elements) : Value() {
    bool pairs = elements.size() > 0;
    for (const Value& e : elements) pairs = pairs && e.is_array() && e.size() == 2 && e.items()[0].is_string();
    if (!pairs) {
        *this = array(elements);
        return;
    }
    set_type(Type::Object);
    reserve_members(elements.size());
    for (const Value& e : elements) append_member(e.items()[0].str(), e.items()[1]);
}

Value Value::object(std::size_t room) {
    Value v;
    v.set_type(Type::Object);
    if (room) v.reserve_members(room);
    return v;
}

Value Value::array(std::size_t room) {
    Value v;
    v.set_type(Type::Array);
    if (room) v.reserve_items(room);
    return v;
}

Value Value::array(std::initializer_list<Value> elements) {
    Value v = array(elements.size());
    for (const Value& e : elements) v.append(e);
    return v;
}

// Counts entries, not characters: a string gives 1 whatever its length, as do numbers and
// booleans, and null gives 0.
std::size_t Value::size() const {
    switch (type()) {
        case Type::Null: return 0;
        case Type::Array:
        case Type::Object: return count();
        default: return 1;
    }
}

const Value& Value::element(std::size_t i) const {
    return type() == Type::Array && i < count() ? num_.values[i] : none();
}

// Makes the place exist: an array of one entry asked for index 3 gets nulls at 1, 2 and 3. A value
// of another type loses its content and becomes an array first.
Value& Value::element_made(std::size_t i) {
    if (i >= kMaxCount) beyond_count("a JSON array of more than 2^32 - 1 entries");
    if (!is_array()) *this = array();
    if (i >= count()) {
        reserve_items(i + 1);
        while (count() <= i) append(Value());
    }
    return num_.values[i];
}

std::span<const Value> Value::items() const {
    if (type() != Type::Array) return {};
    return {num_.values, count()};
}

std::span<Value> Value::items() {
    if (type() != Type::Array) return {};
    return {num_.values, count()};
}

std::span<Member> Value::member_span() const {
    if (type() != Type::Object) return {};
    return {num_.members, count()};
}

namespace {

// Doubles from 4 up: size 4 with 5 wanted gives 8, and with 100 wanted gives 100. Since `wanted`
// has passed the limit by then, cutting the capacity down to kMaxCount still leaves enough.
std::size_t grown_capacity(std::size_t size, std::size_t wanted) {
    if (wanted > kMaxCount) beyond_count("a JSON array or object of more than 2^32 - 1 entries");
    std::size_t capacity = size < 4 ? 4 : size * 2;
    if (capacity < wanted) capacity = wanted;
    return capacity > kMaxCount ? kMaxCount : capacity;
}

}  // namespace

// Moves the entries into a larger heap block. Entries are relocated byte by byte: they
// stay in one tree, so their own blocks stay where they are. A block that leaves an arena
// keeps entries that point into it, which its flags then say.
template <class T>
T* Value::regrow(T* old, std::size_t size, std::size_t wanted, std::uint8_t& flags) {
    const bool in_arena = flags & kInArena, owns_arena = flags & kOwnsArena;
    // An arena block counts as full because it has no capacity to read: adding a fourth entry to
    // one of three moves it to a heap block of 4.
    const std::size_t capacity = !old ? 0 : in_arena ? size : Block<T>::capacity_of(old);
    if (wanted <= capacity) return old;
    T* grown = Block<T>::on_heap(grown_capacity(size, wanted), owns_arena ? Block<T>::arena_of(old) : nullptr);
    if (old) {
        std::memcpy(static_cast<void*>(grown), static_cast<const void*>(old), size * sizeof(T));
        // No destructors run for the old entries, as their bytes now live in the new block. An old
        // arena block is left for its arena to free.
        if (owns_arena) {
            ::operator delete(reinterpret_cast<char*>(old) - Block<T>::kHeader - sizeof(Arena*));
        } else if (!in_arena) {
            ::operator delete(reinterpret_cast<char*>(old) - Block<T>::kHeader);
        }
    }
    // The in-arena mark is traded for kHoldsArena, which stays through later growth and makes the
    // move constructor copy.
    flags = static_cast<std::uint8_t>((flags & (kOwnsArena | kHoldsArena)) | (in_arena ? kHoldsArena : 0));
    return grown;
}

void Value::reserve_items(std::size_t n) {
    std::uint8_t f = flags();
    num_.values = regrow(num_.values, count(), n, f);
    set_flags(f);
}

void Value::reserve_members(std::size_t n) {
    std::uint8_t f = flags();
    num_.members = regrow(num_.members, count(), n, f);
    set_flags(f);
}

// Since `v` is taken by value, an entry of this same array can be passed: it is copied out before
// the block moves. The reference returned holds only until the block grows again.
Value& Value::append(Value v) {
    const std::uint32_t n = count();
    reserve_items(std::size_t{n} + 1);
    new (num_.values + n) Value(std::move(v));
    set_count(n + 1);
    return num_.values[n];
}

// Adds without looking for the key, so a repeated key is kept twice and lookups find the first.
Member& Value::append_member(std::string_view key, Value v) {
    // Made before the block grows: `key` may be the text of one of its members.
    Member member(key, std::move(v));
    const std::uint32_t n = count();
    reserve_members(std::size_t{n} + 1);
    new (num_.members + n) Member(std::move(member));
    set_count(n + 1);
    return num_.members[n];
}

ValueResult<void> Value::push_back(Value v) {
    if (is_null()) set_type(Type::Array);
    if (!is_array()) return tl::make_unexpected(ValueError{ValueError::Kind::NotAnArray});
    append(std::move(v));
    return {};
}

ValueResult<void> Value::push_member(std::string_view key, Value v) {
    if (is_null()) set_type(Type::Object);
    if (!is_object()) return tl::make_unexpected(ValueError{ValueError::Kind::NotAnObject});
    append_member(key, std::move(v));
    return {};
}

// Adds a null member when the key is missing, and replaces a value that is no object by an object
// with that one member. The const form changes nothing and gives the shared null instead.
Value& Value::operator[](std::string_view key) {
    for (Member& m : member_span()) {
        if (m.first == key) return m.second;
    }
    if (is_object()) return append_member(key, Value()).second;
    // Made apart first: `key` may lie in what the value holds now.
    Value made = object(1);
    made.append_member(key, Value());
    *this = std::move(made);
    return member_span().front().second;
}

const Value& Value::operator[](std::string_view key) const {
    for (const Member& m : member_span()) {
        if (m.first == key) return m.second;
    }
    return none();
}

bool Value::contains(std::string_view key) const {
    for (const Member& m : member_span()) {
        if (m.first == key) return true;
    }
    return false;
}

// Numbers compare by value across their types, so 1 equals 1.0. Members compare in order: {"a": 1,
// "b": 2} differs from the same two the other way round.
bool operator==(const Value& a, const Value& b) {
    using Type = Value::Type;
    if (a.is_number() && b.is_number()) {
        if (a.type() == Type::Float || b.type() == Type::Float) return a.get<double>() == b.get<double>();
        if (a.type() == b.type()) return a.num_.u == b.num_.u;
        const Value& s = a.type() == Type::Signed ? a : b;
        const Value& u = a.type() == Type::Signed ? b : a;
        // The sign is tested first, as the cast would make -1 equal to 2^64 - 1.
        return s.num_.i >= 0 && static_cast<std::uint64_t>(s.num_.i) == u.num_.u;
    }
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Type::Null: return true;
        case Type::Boolean: return a.num_.b == b.num_.b;
        case Type::String: return a.str() == b.str();
        case Type::Array: {
            const auto x = a.items(), y = b.items();
            if (x.size() != y.size()) return false;
            for (std::size_t i = 0; i < x.size(); ++i) {
                if (!(x[i] == y[i])) return false;
            }
            return true;
        }
        case Type::Object: {
            const auto x = a.member_span(), y = b.member_span();
            if (x.size() != y.size()) return false;
            for (std::size_t i = 0; i < x.size(); ++i) {
                if (!(x[i] == y[i])) return false;
            }
            return true;
        }
        default: return false;
    }
}

std::string_view ValueError::display() const {
    switch (kind) {
        case Kind::NotAnArray: return "push_back on a JSON value that is no array";
        case Kind::NotAnObject: return "a member added to a JSON value that is no object";
    }
    return {};
}

std::span<const Member> members(const Value& v) { return v.member_span(); }

std::span<Member> members(Value& v) { return v.member_span(); }

// Room for the entries of a small document, so that a small parse does not grow the stack
// entry by entry.
TreeBuilder::TreeBuilder() { stack_.reserve(256); }
TreeBuilder::~TreeBuilder() { in_place_.clear_bits(); }

Arena& TreeBuilder::arena() {
    if (!arena_) arena_ = std::make_unique<Arena>();
    return *arena_;
}

// The stack takes over the bytes and `v` is cleared, or its destructor would act on the same
// content. A Raw has no destructor, so dropping one frees nothing: what is pushed must not own a
// heap block.
void TreeBuilder::push_raw(Value& v) {
    Raw raw;
    std::memcpy(raw.bytes, v.bytes_, sizeof raw.bytes);
    v.clear_bits();
    stack_.push_back(raw);
}

void TreeBuilder::push(Value scalar) { push_raw(scalar); }

void TreeBuilder::push_string(std::string_view text) {
    Value v;
    if (text.size() <= Value::kInline) {
        v = Value(text);
    } else {
        v.num_.chars = static_cast<char*>(arena().allocate(text.size()));
        std::memcpy(v.num_.chars, text.data(), text.size());
        v.set_count(static_cast<std::uint32_t>(text.size()));
        v.bytes_[14] = static_cast<char>(Value::kHeapString);
        v.set_flags(Value::kInArena);
        v.set_type(Value::Type::String);
    }
    push_raw(v);
}

// Inner containers end before outer ones. For [1, [2, 3]] the call with mark 1 turns three stack
// entries into two, and the call with mark 0 then leaves a single array.
void TreeBuilder::end_array(std::size_t mark) {
    const std::size_t n = stack_.size() - mark;
    Value v = Value::array();
    if (n > 0) {
        v.num_.values = Block<Value>::in_arena(arena(), n);
        std::memcpy(static_cast<void*>(v.num_.values), stack_.data() + mark, n * sizeof(Raw));
        v.set_count(static_cast<std::uint32_t>(n));
        v.set_flags(Value::kInArena);
    }
    stack_.resize(mark);
    push_raw(v);
}

void TreeBuilder::end_object(std::size_t mark) {
    // A key and its value lie side by side on the stack just as in a Member, so the pairs can be
    // copied in one go.
    static_assert(sizeof(Member) == 2 * sizeof(Raw));
    const std::size_t n = (stack_.size() - mark) / 2;
    Value v = Value::object();
    if (n > 0) {
        v.num_.members = Block<Member>::in_arena(arena(), n);
        std::memcpy(static_cast<void*>(v.num_.members), stack_.data() + mark, n * sizeof(Member));
        v.set_count(static_cast<std::uint32_t>(n));
        v.set_flags(Value::kInArena);
    }
    stack_.resize(mark);
    push_raw(v);
}

Value TreeBuilder::finish() {
    Value top;
    std::memcpy(top.bytes_, stack_.back().bytes, sizeof top.bytes_);
    stack_.pop_back();
    // An empty array or object has no block and returns here as well, leaving the arena with the
    // builder.
    if (!(top.flags() & Value::kInArena)) return top;  // a scalar or a short string
    Value out;
    if (top.is_string()) {
        // Copied to the heap, as a string's block has no header that could carry the arena.
        out = Value(top.str());
    } else {
        // The root's entries move to a heap block that carries the arena.
        const std::uint32_t n = top.count();
        if (top.is_array()) {
            out.set_type(Value::Type::Array);
            out.num_.values = Block<Value>::on_heap(n, arena_.get());
            std::memcpy(static_cast<void*>(out.num_.values), static_cast<const void*>(top.num_.values),
                        n * sizeof(Value));
        } else {
            out.set_type(Value::Type::Object);
            out.num_.members = Block<Member>::on_heap(n, arena_.get());
            std::memcpy(static_cast<void*>(out.num_.members), static_cast<const void*>(top.num_.members),
                        n * sizeof(Member));
        }
        out.set_count(n);
        out.set_flags(Value::kOwnsArena);
        // Given up only once the heap block exists and holds the address; from here on the root's
        // release deletes the arena.
        arena_.release();
    }
    top.clear_bits();  // nothing of it is on the heap
    return out;
}

const Value& TreeBuilder::finish_in_place() {
    std::memcpy(in_place_.bytes_, stack_.back().bytes, sizeof in_place_.bytes_);
    stack_.pop_back();
    return in_place_;
}

void TreeBuilder::reuse() {
    in_place_.clear_bits();  // its blocks are the arena's, freed or reused with it
    stack_.clear();
    // Comes last, as it frees or takes back the memory that the root and the stack entries pointed
    // to.
    if (arena_) arena_->reset();
}

}  // namespace platform::json
