#pragma once
// How the parser builds a tree: values are pushed on a stack as they are read; an
// array or object ends by gathering the entries above its mark into one block at its
// final size. Every block and long string below the root comes from one arena, which the
// root keeps, or which the builder keeps for the next tree where trees are read one at a
// time and dropped.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/json.hpp"

namespace platform::json {

class Arena;

class TreeBuilder {
public:
    TreeBuilder();
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    void push(Value scalar);  // null, a bool or a number
    void push_string(std::string_view text);
    // Drops the value pushed last, a scalar or a string: what it holds stays in the arena.
    void pop() { stack_.pop_back(); }

    // Where the entries of an array or object begin; an object's entries are its keys
    // and values in turn.
    std::size_t mark() const { return stack_.size(); }
    void end_array(std::size_t mark);
    void end_object(std::size_t mark);

    // The one value left on the stack, as the root of a tree.
    Value finish();
    // The one value left on the stack, its blocks left in the builder's arena: valid until
    // `reuse`.
    const Value& finish_in_place();
    // Drops what was built, keeping the stack's room and the arena's memory for the next tree.
    void reuse();

private:
    // A value's 16 bytes, moved as they are: within one tree no block changes owner.
    struct Raw {
        alignas(8) unsigned char bytes[16];
    };
    void push_raw(Value& v);
    Arena& arena();  // made when first needed: a tree of scalars and short strings needs none

    std::unique_ptr<Arena> arena_;
    std::vector<Raw> stack_;
    Value in_place_;  // the root `finish_in_place` gave; its blocks are the arena's
};

}  // namespace platform::json
