#pragma once
// An output that builds a value tree from what is written to it: the tree form of a
// record writer that otherwise prints text.

#include <string>
#include <vector>

#include "platform/json.hpp"
#include "platform/json_out.hpp"

namespace platform::json {

class TreeWriter final : public Out {
public:
    void begin_object() override { open(Value::object()); }
    void end_object() override { open_.pop_back(); }
    void begin_array() override { open(Value::array()); }
    void end_array() override { open_.pop_back(); }
    TreeWriter& key(std::string_view name) override {
        key_.assign(name);
        return *this;
    }

    void unsigned_integer(std::uint64_t v) override { add(Value(v)); }
    void signed_integer(std::int64_t v) override { add(Value(v)); }
    void boolean(bool v) override { add(Value(v)); }
    void null() override { add(Value()); }
    void string(std::string_view v) override { add(Value(v)); }
    void value(const Value& v) override { add(v); }

    // The tree: the first value written, complete once every array and object is closed.
    Value take() && { return std::move(root_); }

protected:
    void finite_number(double v) override { add(Value(v)); }

private:
    // Puts `v` where the next value goes and returns where it now is.
    Value& add(Value v);
    void open(Value container) { open_.push_back(&add(std::move(container))); }

    Value root_;
    // The arrays and objects not yet closed, innermost last; only the innermost grows, so
    // the places of the others stay put.
    std::vector<Value*> open_;
    std::string key_;
};

}  // namespace platform::json
