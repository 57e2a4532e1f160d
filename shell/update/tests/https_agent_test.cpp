/*
 * Runs the HTTPS agent against a local server process that the whole suite shares, and checks what
 * its callbacks see and how a fetch ends. One test has the status callback accept or refuse an
 * answer and counts the body bytes that follow; the other lets an answer stall and ends it by a
 * limit or by the cancel callback. The agent's CA file and the URLs come from the same running
 * server, so the suite set-up must succeed before a test can fetch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "https_server.hpp"
#include "shell/update/https_agent.hpp"

namespace shell::update {
namespace {

using ::testing::HasSubstr;

class HttpsAgentFetch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto started = testing::HttpsServer::start();
        ASSERT_TRUE(started) << started.error();
        // The suite owns the server through a raw static pointer, so the unique_ptr gives it up
        // here and TearDownTestSuite deletes it. If start fails, the pointer stays null and that
        // delete does nothing.
        server = std::move(*started).release();
        server->put("answer.json", std::string(30, 'a'));
    }
    static void TearDownTestSuite() { delete server; }

    static HttpsAgent agent(const HttpsLimits& limits = {}) {
        return https_agent("tester", HttpsTrust{server->ca_file()}, limits);
    }

    static inline testing::HttpsServer* server = nullptr;
};

// The final answer's status is told once before any of its body (redirects are not told),
// and a refused status ends the exchange without the body.
TEST_F(HttpsAgentFetch, JudgesTheStatusBeforeTheBody) {
    const struct {
        std::string path;
        std::uint16_t status;
        bool accept;
        std::size_t body;
    } cases[] = {
        {"bytes/20", 200, true, 20},      {"chain/2", 200, true, 30},
        {"status/200", 200, true, 0},  // no body: told at the end
        {"status/404/20", 404, false, 0}, {"status/200", 200, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<std::uint16_t> told;
        // Counts pieces that arrive while `told` is still empty, so a body delivered ahead of its
        // status shows up as a non-zero count.
        std::size_t before_status = 0;
        std::size_t body = 0;
        const auto fetched = agent().fetch(
            server->url(c.path),
            [&](std::uint16_t status) {
                told.push_back(status);
                return c.accept;
            },
            [&](std::string_view piece) {
                if (told.empty()) ++before_status;
                body += piece.size();
                return true;
            },
            [] { return false; });
        // Comparing the whole vector also catches a second call: a redirect status told for
        // chain/2 would make it longer than {200}.
        EXPECT_EQ(told, std::vector<std::uint16_t>{c.status});
        EXPECT_EQ(before_status, 0u);
        EXPECT_EQ(body, c.body);
        if (c.accept) {
            EXPECT_EQ(fetched.value_or(0), c.status);
        } else {
            ASSERT_FALSE(fetched);
            EXPECT_TRUE(fetched.error().stopped);
            EXPECT_EQ(fetched.error().status, c.status);
        }
    }
}

// The server sends its headers, then nothing for longer than the test waits.
TEST_F(HttpsAgentFetch, AQuietAnswerEndsByTheLowSpeedLimitOrByACancel) {
    const auto accept = [](std::uint16_t) { return true; };
    const auto take = [](std::string_view) { return true; };

    // The cancel callback keeps answering false, so the limit of 1024 bytes over one second has to
    // end this fetch.
    const auto slow =
        agent({.low_speed_bytes = 1024, .low_speed_seconds = 1}).fetch(server->url("stall/30"), accept, take, [] {
            return false;
        });
    ASSERT_FALSE(slow);
    EXPECT_FALSE(slow.error().cancelled);
    EXPECT_THAT(slow.error().detail, HasSubstr("too slow"));

    // Turns true once the server has logged this request, so the cancel meets an exchange under
    // way. The path differs from stall/30 because that earlier request may already be in the log.
    const auto waiting = [] { return server->requests().find("/stall/31") != std::string::npos; };
    const auto cancelled = agent().fetch(server->url("stall/31"), accept, take, waiting);
    ASSERT_FALSE(cancelled);
    EXPECT_TRUE(cancelled.error().cancelled);
}

}  // namespace
}  // namespace shell::update
