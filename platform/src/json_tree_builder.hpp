#pragma once
// How the parser builds a tree: values are pushed on a stack as they are read; an
// array or object ends by gathering the entries above its mark into one block at its
// final size. Every block and long string below the root comes from one arena, which the
// root keeps.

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

private:
    // A value's 16 bytes, moved as they are: within one tree no block changes owner.
    struct Raw {
        alignas(8) unsigned char bytes[16];
    };
    void push_raw(Value& v);

    std::unique_ptr<Arena> arena_;
    std::vector<Raw> stack_;
};

}  // namespace platform::json
