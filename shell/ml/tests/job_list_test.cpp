/*
 * Exercises the job list and the channel that reports which jobs moved. The list numbers jobs from
 * 1 and hands out entries that share their state with it, so a cancel or an outcome set on one
 * side shows on the other. Progress is stored in an entry and, for steps that matter, announced on
 * the list's channel. A listener empties that channel with take_all, which also arms the next
 * wake.
 */
#include "shell/ml/job_list.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace shell::ml {
namespace {

TEST(JobList, NumbersJobsInOrderAndCancelsOnlyTheNamedOne) {
    JobList list;
    const auto first = list.register_job("download subject");
    const auto second = list.register_job("download people");
    EXPECT_EQ(first->number(), 1u);
    EXPECT_EQ(second->number(), 2u);

    // No job has number 7, so the second call must change nothing; the first reaches the entry
    // already handed out.
    list.cancel(2);
    list.cancel(7);
    EXPECT_FALSE(first->cancel_requested());
    EXPECT_TRUE(second->cancel_requested());

    first->set_outcome(DownloadOutcome::failed("download: network: timeout"));
    const auto copies = list.snapshot();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].name, "download subject");
    EXPECT_EQ(copies[0].outcome, DownloadOutcome::failed("download: network: timeout"));
    EXPECT_FALSE(copies[1].outcome.has_value());
}

TEST(JobList, ProgressNotifiesOnlySteps) {
    struct Case {
        float before;
        float value;
        float stored;
        bool notified;
    };
    // A step of 0.01 is told, while 0.5 to 0.495 is stored silently because it moves only 0.005.
    // Values are clamped first, so 3.0 becomes 1.0. Reaching 1.0 is told even from 1.0, where
    // nothing moved. NaN from 0 leaves 0 and tells nothing.
    const Case cases[] = {
        {0.0f, 0.005f, 0.005f, false},  // below a hundredth
        {0.0f, 0.01f, 0.01f, true},    {0.5f, 0.495f, 0.495f, false},
        {0.995f, 1.0f, 1.0f, true},  // the end always tells
        {1.0f, 1.0f, 1.0f, true},      {0.2f, 3.0f, 1.0f, true},  // clamped
        {0.2f, -1.0f, 0.0f, true},     {0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f, false},
    };
    for (const Case& c : cases) {
        JobList list;
        const auto entry = list.register_job("job");
        // Sets the starting value without using the channel, so the count below belongs to
        // set_progress alone.
        entry->swap_progress(c.before);
        JobList::set_progress(*entry, *list.notifications(), c.value);
        EXPECT_EQ(entry->progress(), c.stored) << c.value;
        EXPECT_EQ(list.notifications()->take_all().size(), c.notified ? 1u : 0u) << c.before << " -> " << c.value;
    }
}

TEST(JobNotifications, WakesOncePerBatchAndDropsWhenFullOrClosed) {
    JobNotifications channel;
    int wakes = 0;
    channel.set_wake([&] { ++wakes; });
    EXPECT_TRUE(channel.try_send(1));
    EXPECT_TRUE(channel.try_send(2));
    // The second number joined a batch that was still waiting, so it caused no wake.
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(channel.take_all(), (std::vector<std::uint64_t>{1, 2}));
    EXPECT_TRUE(channel.try_send(3));
    EXPECT_EQ(wakes, 2);

    (void)channel.take_all();
    for (std::uint64_t n = 0; n < JobNotifications::kSlots; ++n) EXPECT_TRUE(channel.try_send(n));
    EXPECT_FALSE(channel.try_send(999));
    EXPECT_EQ(channel.take_all().size(), JobNotifications::kSlots);

    channel.close();
    EXPECT_FALSE(channel.try_send(4));
    EXPECT_TRUE(channel.take_all().empty());
}

TEST(JobNotifications, SendsFromManyThreadsArriveWhole) {
    JobNotifications channel;
    std::vector<std::thread> senders;
    for (std::uint64_t t = 0; t < 4; ++t) {
        senders.emplace_back([&channel, t] {
            // Nobody empties the channel while the senders run, so all 4 * 50 = 200 numbers have
            // to fit at once; fewer slots than that would fail the count.
            for (std::uint64_t n = 0; n < 50; ++n) (void)channel.try_send(t * 100 + n);
        });
    }
    for (auto& sender : senders) sender.join();
    EXPECT_EQ(channel.take_all().size(), 200u);
}

}  // namespace
}  // namespace shell::ml
