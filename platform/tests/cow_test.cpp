/*
 * Checks copy-on-write values and lists: copies share their nodes, and a write through mut first
 * copies a node that someone else still holds. Node addresses and same() tell sharing from
 * copying, which equal values alone could not show. The last two tests move a copy to another
 * thread, where it must keep its old values while the writer changes its own list.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cow.hpp"

namespace {

using platform::Cow;
using platform::CowList;

// The defaulted equality compares weight as a double, so an item with a NaN weight is not even
// equal to itself. That lets a test tell a comparison by node from one by value.
struct Item {
    int id = 0;
    std::string name;
    double weight = 0;
    bool operator==(const Item&) const = default;
};

using Items = CowList<Item>;

Items three() { return Items{{1, "a", 0}, {2, "b", 0}, {3, "c", 0}}; }

std::vector<int> ids(const Items& list) {
    std::vector<int> out;
    for (const Item& item : list) out.push_back(item.id);
    return out;
}

TEST(Cow, WritesAnUnsharedNodeInPlaceAndCopiesASharedOne) {
    Cow<Item> a(Item{1, "a", 0});
    // The node's address, kept to see whether a write stays in it or moves to a copy.
    const Item* before = &*a;
    EXPECT_EQ(&a.mut(), before);

    const Cow<Item> b = a;
    EXPECT_TRUE(a.same(b));
    a.mut().name = "changed";
    // The side that writes moves to a new node, while b keeps the original one, so pointers into b
    // stay good.
    EXPECT_NE(&*a, before);
    EXPECT_FALSE(a.same(b));
    EXPECT_EQ(b->name, "a");
    EXPECT_EQ(&*b, before);
    EXPECT_EQ(a->name, "changed");
}

TEST(CowList, ACopySharesEveryElementUntilOneIsWritten) {
    Items a = three();
    const Items b = a;
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a.handle(i).same(b.handle(i)));

    a.mut(1).name = "x";
    EXPECT_TRUE(a.handle(0).same(b.handle(0)));
    EXPECT_FALSE(a.handle(1).same(b.handle(1)));
    EXPECT_TRUE(a.handle(2).same(b.handle(2)));
    EXPECT_EQ(b[1].name, "b");
    EXPECT_EQ(a[1].name, "x");
    EXPECT_NE(a, b);

    // Written again: now its own, so in place.
    const Item* own = &a[1];
    a.mut(1).weight = 2;
    EXPECT_EQ(&a[1], own);
}

TEST(CowList, ChangingTheListLeavesItsCopiesAlone) {
    struct Case {
        const char* what;
        std::function<void(Items&)> change;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"set", [](Items& l) { l.set(0, {9, "z", 0}); }, {9, 2, 3}},
        {"swap_at", [](Items& l) { l.swap_at(0, 2); }, {3, 2, 1}},
        {"push_back", [](Items& l) { l.push_back({4, "d", 0}); }, {1, 2, 3, 4}},
        {"emplace_back", [](Items& l) { l.emplace_back().id = 5; }, {1, 2, 3, 5}},
        {"insert", [](Items& l) { l.insert(l.begin() + 1, {7, "g", 0}); }, {1, 7, 2, 3}},
        {"erase", [](Items& l) { l.erase(l.begin()); }, {2, 3}},
        {"erase range", [](Items& l) { l.erase(l.begin() + 1, l.end()); }, {1}},
        {"clear", [](Items& l) { l.clear(); }, {}},
        {"resize down", [](Items& l) { l.resize(2); }, {1, 2}},
        {"resize up", [](Items& l) { l.resize(5, l[2]); }, {1, 2, 3, 3, 3}},
        {"mut_each", [](Items& l) { l.mut_each([](Item& v) { v.id *= 10; }); }, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Items list = three();
        // Shares all three nodes before the change, so an edit made in place by mistake would show
        // in the copy.
        const Items copy = list;
        c.change(list);
        EXPECT_EQ(ids(list), c.ids);
        EXPECT_EQ(copy, three());
    }
}

TEST(CowList, AWholeListEditCopiesEverySharedElement) {
    Items a = three();
    const Items b = a;
    // The function changes nothing, yet each shared node is copied, because write access is given
    // before it is known whether a write follows.
    a.mut_each([](Item&) {});
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_FALSE(a.handle(i).same(b.handle(i)));
    EXPECT_EQ(a, b);
}

TEST(CowList, AWrittenElementStaysPutWhileTheListGrows) {
    Items a = three();
    // The reference points into the element's own node, which does not move when the list grows.
    // It holds as long as the node is not shared and then written again.
    Item& first = a.mut(0);
    for (int i = 0; i < 100; ++i) a.push_back({i, "", 0});
    first.name = "still here";
    EXPECT_EQ(a[0].name, "still here");
}

TEST(CowList, ASharedNodeIsEqualWithoutLookingAndACopiedOneIsCompared) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Items a{{1, "a", nan}};
    const Items shared = a;
    Items copied = a;
    copied.mut(0);  // fresh node, same value: NaN compares unequal
    EXPECT_EQ(shared, a);
    EXPECT_NE(copied, a);
    EXPECT_NE(Items{}, a);
    EXPECT_EQ(Items{}, Items{});
}

TEST(CowList, ReadsLikeARandomAccessRange) {
    const Items a = three();
    static_assert(std::random_access_iterator<Items::const_iterator>);
    const auto it = std::find_if(a.begin(), a.end(), [](const Item& v) { return v.id == 3; });
    EXPECT_EQ(it - a.begin(), 2);
    EXPECT_EQ(it->name, "c");
    EXPECT_EQ(a.end() - a.begin(), 3);
    EXPECT_EQ(a.begin()[1].id, 2);
    EXPECT_EQ(&a.front(), &a[0]);
    EXPECT_EQ(&a.back(), &a[2]);
    EXPECT_THROW((void)a.at(3), std::out_of_range);
}

// A reader holds its copy on another thread while the writer changes its own: the reader
// always sees the old values and the writer's nodes are never the reader's.
TEST(CowList, AReaderOnAnotherThreadKeepsSeeingItsCopy) {
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        Items list = three();
        // Holds the writer back until the reader is running, so that their work can overlap.
        std::atomic<bool> started{false};
        // The capture copies the list on this thread before the reader starts, so the reader never
        // touches list itself. mutable lets it reassign its copy at the end.
        std::thread reader([copy = Items(list), &started]() mutable {
            started.store(true, std::memory_order_release);
            int sum = 0;
            for (int i = 0; i < 50; ++i) {
                for (const Item& item : copy) sum += item.id + static_cast<int>(item.name.size());
            }
            // One pass adds the ids 1 + 2 + 3 and three names of one letter, which is 9.
            EXPECT_EQ(sum, 50 * 9);
            copy = Items{};  // drops its handles while the writer may be testing them
        });
        while (!started.load(std::memory_order_acquire)) std::this_thread::yield();
        for (int i = 0; i < 50; ++i) {
            Item& item = list.mut(static_cast<std::size_t>(i % 3));
            item.name += "x";
            item.id += 10;
        }
        reader.join();
        // i % 3 is 0 for i = 0, 3, up to 48, so element 0 is written 17 times and grows by 10 each
        // time, from 1 to 171.
        EXPECT_EQ(list[0].id, 1 + 17 * 10);
    }
}

// A copy read and then dropped on another thread while the writer walks the list: each
// `mut` finds its node either still shared (and copies it) or just let go (and writes in
// place, after the reader's reads), and either way the reader sees only the old values
// and the written values are the writer's alone. A thread sanitizer would see a write
// racing the reads.
TEST(CowList, ACopyDroppedWhileTheListIsWritten) {
    constexpr int kRounds = 50;
    // A long list gives the reader time to drop its copy partway through the writer's walk, so
    // that mut can meet both shared and released nodes.
    constexpr std::size_t kLength = 1000;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<Item> values(kLength);
        for (std::size_t i = 0; i < kLength; ++i) values[i] = {static_cast<int>(i), "item", 0};
        Items list(values);
        std::atomic<bool> started{false};
        // Needs no atomic: the reader alone adds to it, and join orders those writes before the
        // check below.
        std::size_t read = 0;
        std::thread dropper([copy = Items(list), &started, &read]() mutable {
            started.store(true, std::memory_order_release);
            for (const Item& item : copy) read += item.name.size();
            copy = Items{};
        });
        while (!started.load(std::memory_order_acquire)) std::this_thread::yield();
        for (std::size_t i = 0; i < kLength; ++i) {
            Item& item = list.mut(i);
            item.name += "!";
            item.weight = 1;
        }
        dropper.join();
        // Each old name is the four letters of "item"; one seen after the write would count five.
        EXPECT_EQ(read, kLength * 4) << "the reader saw a write";
        for (std::size_t i = 0; i < kLength; ++i) {
            ASSERT_EQ(list[i], (Item{static_cast<int>(i), "item!", 1})) << "element " << i << ", round " << round;
        }
    }
}

}  // namespace
