/*
 * Checks the JSON value type as a container: storing strings, converting and comparing numbers,
 * building trees in code and changing parsed ones. Much of it concerns ownership, since a parsed
 * tree keeps its contents in one arena while values built, copied or moved elsewhere must stand on
 * their own. Those tests let the source tree die first and read the results afterwards. Results
 * are mostly compared through their compact text, which also shows member order and repeated keys.
 */
#include "expected_matchers.hpp"
#include "platform/json.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using platform::testing::FailsWith;

namespace {

using platform::json::members;
using platform::json::Value;

// The parse result is dereferenced unchecked, so the text must be valid JSON.
Value parsed(std::string_view text) { return *platform::json::parse(text); }

// At 35 bytes this is well past the lengths 14 and 15 tried below, so the tests on moving and
// copying use text too long to be held inline.
const std::string kLong = "a string longer than fourteen bytes";

TEST(JsonValue, StringsOnBothSidesOfTheInlineLengthKeepTheirBytes) {
    // Lengths 14 and 15 lie on either side of the limit. The last string is given its length, 10,
    // because construction from a plain literal would stop at the zero byte after 3.
    for (const std::string& s :
         {std::string(), std::string(14, 'x'), std::string(15, 'y'), kLong, std::string("nul\0inside", 10)}) {
        const Value v(s);
        EXPECT_EQ(v.str(), s);
        const Value copy = v;
        EXPECT_EQ(copy.str(), s);
        EXPECT_EQ(parsed(platform::json::dump(v)).str(), s);
    }
}

TEST(JsonValue, NumbersConvertAsCppDoesAndFloatsSaturate) {
    EXPECT_EQ(Value(-5).get<std::int64_t>(), -5);
    EXPECT_EQ(Value(7u).get<double>(), 7.0);
    EXPECT_EQ(Value(2.9).get<int>(), 2);
    // A plain C++ cast of a double outside the target range is undefined, so get must clamp: too
    // large gives the maximum, negative for an unsigned type gives 0, and NaN gives 0.
    EXPECT_EQ(Value(1e300).get<std::int64_t>(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Value(-1e300).get<std::uint32_t>(), 0u);
    EXPECT_EQ(Value(std::nan("")).get<std::int64_t>(), 0);
    EXPECT_TRUE(Value(-5).is_number_integer());
    EXPECT_FALSE(Value(-5).is_number_unsigned());
    EXPECT_TRUE(Value(5u).is_number_unsigned());
}

TEST(JsonValue, EqualityComparesNumbersByValueAndContainersInOrder) {
    EXPECT_EQ(Value(1), Value(1u));
    EXPECT_EQ(Value(1), Value(1.0));
    // Cast to unsigned, -1 would become exactly this maximum, so a comparison that ignores the
    // sign would call the two equal.
    EXPECT_NE(Value(-1), Value(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_EQ(parsed(R"({"a":[1,"x"],"b":null})"), parsed(R"({"a":[1.0,"x"],"b":null})"));
    EXPECT_NE(parsed(R"({"a":1,"b":2})"), parsed(R"({"b":2,"a":1})"));
    EXPECT_NE(Value(kLong), Value(std::string_view(kLong).substr(1)));
}

TEST(JsonValue, InitializerListsMakeObjectsOfPairsAndArraysOfTheRest) {
    // A list becomes an object when its entries are pairs that start with a string. The inner {2,
    // 3} does not qualify and stays an array.
    const Value object{{"a", 1}, {"b", {2, 3}}};
    EXPECT_EQ(platform::json::dump(object), R"({"a":1,"b":[2,3]})");
    EXPECT_EQ(platform::json::dump(Value{1, "two"}), R"([1,"two"])");
    // Value::array keeps the outer list an array even though its only entry looks like a member.
    EXPECT_EQ(platform::json::dump(Value::array({{"a", 1}})), R"([["a",1]])");
}

TEST(JsonValue, BuildingInCodeGrowsArraysAndObjects) {
    // A default value is null and turns into an array on the first push_back, or into an object on
    // the first access by key.
    Value list;
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(list.push_back(Value(kLong + std::to_string(i))));
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list[99].str(), kLong + "99");
    Value object;
    object["x"] = 1;
    object["x"] = 2;
    // Assigning through a key replaces the member found, but push_member appends without looking
    // for the key, so "x" now occurs twice.
    ASSERT_TRUE(object.push_member("x", 3));
    EXPECT_EQ(platform::json::dump(object), R"({"x":2,"x":3})");
    EXPECT_TRUE(object.contains("x"));
    // The const access returns null for a missing key, since it cannot insert one.
    EXPECT_TRUE(std::as_const(object)["missing"].is_null());
}

// A parsed tree lives in one arena: what leaves it must be copied, and what is added to
// it must be freed with it (the sanitized build checks for leaks and stale reads).
TEST(JsonValue, ValuesMovedOutOfAParsedTreeOutliveIt) {
    // Declared outside the block so that they outlive the tree. The checks after it would read
    // freed memory if a long string still pointed into the arena.
    Value moved, copied;
    std::vector<Value> kept;
    {
        Value tree = parsed(R"({"list":[")" + kLong + R"(",{"k":")" + kLong + R"("}],"s":")" + kLong + R"("})");
        moved = std::move(tree["list"]);
        copied = tree["s"];
        kept.push_back(std::move(tree["s"]));
    }
    EXPECT_EQ(moved[0].str(), kLong);
    EXPECT_EQ(moved[1]["k"].str(), kLong);
    EXPECT_EQ(copied.str(), kLong);
    EXPECT_EQ(kept[0].str(), kLong);
}

TEST(JsonValue, ContainersThatGrewInAParsedTreeOutliveItWhenMoved) {
    Value list, layer;
    {
        Value tree = parsed(R"({"list":[")" + kLong + R"("],"layer":{"name":")" + kLong + R"("}})");
        // Both containers grow before they are moved, so they hold parsed entries next to ones
        // added later, and the move has to carry both kinds out.
        ASSERT_TRUE(tree["list"].push_back(Value(1)));
        tree["layer"]["added"] = 1;
        list = std::move(tree["list"]);
        layer = std::move(tree["layer"]);
    }
    EXPECT_EQ(list[0].str(), kLong);
    EXPECT_EQ(layer["name"].str(), kLong);
}

// What a value is given may lie inside it.
TEST(JsonValue, AValueTakesPartsOfItself) {
    Value v = Value::array({Value::array({Value(kLong)})});
    // The source lies inside the array that the assignment replaces, so it must be taken out
    // before the old contents are freed.
    v = std::move(v[0]);
    EXPECT_EQ(platform::json::dump(v), "[\"" + kLong + "\"]");
    Value o = parsed(R"({"name":"zz"})");
    // The key is text held by a member of the same object, and adding a member may move the
    // members while the key is still needed.
    o[o["name"].str()] = 5;
    EXPECT_EQ(platform::json::dump(o), R"({"name":"zz","zz":5})");
    Value text(kLong);
    text[text.str()] = 1;  // the key goes with the string the value held
    EXPECT_EQ(platform::json::dump(text), "{\"" + kLong + "\":1}");
}

TEST(JsonValue, EntriesThatAreNotThereReadAsNullAndAreMadeWhenWritten) {
    const Value o = parsed(R"({"name":"zz","list":[1]})");
    EXPECT_TRUE(o["name"][0].is_null());
    EXPECT_TRUE(o["list"][1].is_null());
    EXPECT_TRUE(o["list"]["key"].is_null());
    EXPECT_TRUE(o["missing"][0].is_null());
    Value none;
    // Writing past the end turns null into an array and fills the gap, here positions 0 and 1,
    // with nulls.
    none[2] = 1;
    EXPECT_EQ(platform::json::dump(none), "[null,null,1]");
    Value changed = o;
    // Writing by index into a string, or by key into an array, replaces the old content: "zz" and
    // [1] are gone afterwards.
    changed["name"][1] = true;
    changed["list"]["k"] = 2;
    EXPECT_EQ(platform::json::dump(changed), R"({"name":[null,true],"list":{"k":2}})");
}

TEST(JsonValue, AddingToAValueOfAnotherKindIsAnErrorAndChangesNothing) {
    Value number(1);
    const auto pushed = number.push_back(Value(2));
    ASSERT_THAT(pushed, FailsWith("push_back on a JSON value that is no array"));
    Value list = Value::array({Value(1)});
    const auto added = platform::json::push_member(list, "k", Value(2));
    ASSERT_THAT(added, FailsWith("a member added to a JSON value that is no object"));
    EXPECT_EQ(platform::json::dump(number), "1");
    EXPECT_EQ(platform::json::dump(list), "[1]");
}

TEST(JsonValueDeathTest, MoreEntriesThanAValueCountsEndTheProgram) {
    // The count is 2^32, one more than allowed. The expected text is a regular expression, so the
    // caret is escaped.
    EXPECT_DEATH(Value::array(std::size_t{1} << 32), "more than 2\\^32 - 1 entries");
}

TEST(JsonValue, AParsedTreeCanBeChangedAndFreedWhole) {
    Value tree = parsed(R"({"list":[1,2],"inner":{"a":")" + kLong + R"("}})");
    ASSERT_TRUE(tree["list"].push_back(Value(kLong)));
    tree["inner"]["b"] = Value::array({Value(kLong)});
    tree["inner"]["a"] = Value(kLong + "!");
    ASSERT_TRUE(tree.push_member("added", Value(kLong)));
    // The new element comes from another parsed tree, whose arena ends with this statement, so its
    // long string must not depend on it.
    tree["list"][0] = parsed(R"({"nested":[")" + kLong + R"("]})");
    Value moved_root = std::move(tree);
    EXPECT_EQ(platform::json::dump(moved_root), R"({"list":[{"nested":[")" + kLong + R"("]},2,")" + kLong +
                                                    R"("],"inner":{"a":")" + kLong + R"(!","b":[")" + kLong +
                                                    R"("]},"added":")" + kLong + R"("})");
    const Value copy = moved_root;
    EXPECT_EQ(copy, moved_root);
}

TEST(JsonValue, MembersKeepRepeatedKeysInOrder) {
    const Value tree = parsed(R"({"b":1,"a":2,"b":3})");
    std::string keys;
    for (const auto& [key, value] : members(tree)) keys += std::string(key) + "=" + platform::json::dump(value) + ";";
    // Iteration gives both entries for "b" in their places, neither merged nor sorted.
    EXPECT_EQ(keys, "b=1;a=2;b=3;");
}

}  // namespace
