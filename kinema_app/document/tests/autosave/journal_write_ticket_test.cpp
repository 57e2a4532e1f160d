/*
 * Checks that call_off_or_wait stops a write that has not begun, waits for one under way, and
 * returns for one already ended.
 */
#include "document/sessions/journal_write_ticket.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace document {
namespace {

TEST(JournalWriteTicket, AWriteNotBegunIsCalledOffAndOneUnderWayIsWaitedFor) {
    JournalWriteTicket queued;
    queued.call_off_or_wait();
    EXPECT_FALSE(queued.begin());

    JournalWriteTicket running;
    ASSERT_TRUE(running.begin());
    std::atomic<bool> ended{false};
    std::thread worker([&] {
        // Set before end, so a wait that returns only after end is sure to see it.
        ended = true;
        running.end();
    });
    running.call_off_or_wait();
    EXPECT_TRUE(ended) << "returned only after the write ended";
    worker.join();

    JournalWriteTicket over;
    ASSERT_TRUE(over.begin());
    over.end();
    over.call_off_or_wait();  // returns at once
}

}  // namespace
}  // namespace document
