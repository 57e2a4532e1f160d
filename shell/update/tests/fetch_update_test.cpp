/*
 * Tests fetch_update over real HTTPS connections to a local server. The server and the signing key
 * are shared by the whole suite: the suite's setup stores several signed answers in the server's
 * folder, and each test picks a route by its URL and calls fetch. The tests cover the request's
 * headers, redirects, failing answers, the certificate check and stopping a request midway.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stop_token>
#include <thread>

#include "answer_signing.hpp"
#include "expected_matchers.hpp"
#include "https_server.hpp"
#include "shell/update/fetch_update.hpp"
#include "test_app.hpp"

namespace shell::update {
namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class FetchUpdate : public ::testing::Test {
protected:
    // Runs once for the suite, because each start makes new certificates and launches a process.
    static void SetUpTestSuite() {
        shell::testing::test_app();
        auto started = testing::HttpsServer::start();
        ASSERT_TRUE(started) << started.error();
        // The static pointer takes over ownership, and TearDownTestSuite deletes it. If the start
        // failed, both pointers stay null and deleting them does nothing.
        server = std::move(*started).release();
        signer = new testing::TestSigner;
        server->put("answer.json", testing::signed_answer(testing::newer_manifest(), *signer));
        // This answer and the next carry valid signatures, so they fail for their contents. The
        // last one is signed without the signing context and fails at the signature.
        auto format_two = testing::newer_manifest();
        format_two["format"] = 2u;
        server->put("format-2.json", testing::signed_answer(format_two, *signer));
        server->put("version.json", testing::signed_answer(testing::newer_manifest("01.2.3"), *signer));
        const std::string manifest = platform::json::dump(testing::newer_manifest());
        server->put("bad-signature.json",
                    testing::envelope(testing::base64(manifest), "test-key", signer->sign(manifest, false)));
    }
    static void TearDownTestSuite() {
        delete server;
        delete signer;
    }

    // With trust_server false, ca_file stays unset and the test's own authority is unknown to the
    // client. The default stop token has no source behind it and never asks for a stop.
    static CheckResult fetch(const std::string& endpoint, bool trust_server = true, std::stop_token stop = {}) {
        HttpsTrust trust;
        if (trust_server) trust.ca_file = server->ca_file();
        return fetch_update(UpdateSource{endpoint, {signer->trusted("test-key")}}, trust, std::move(stop));
    }

    static inline testing::HttpsServer* server = nullptr;
    static inline testing::TestSigner* signer = nullptr;
};

TEST_F(FetchUpdate, FetchesAndVerifiesTheAnswer) {
    const CheckResult found = fetch(server->url("file/answer.json"));
    ASSERT_THAT(found, Succeeded());
    ASSERT_TRUE(*found);
    EXPECT_EQ((*found)->version, (std::array<std::uint32_t, 3>{1, 3, 0}));
    EXPECT_EQ((*found)->url, "https://kinema.works/brisa-kinema-1.3.0.tar.gz");

    // The log gathers the requests of the whole suite so far, so the headers are looked for
    // anywhere in it.
    const std::string sent = server->requests();
    EXPECT_THAT(sent, HasSubstr("User-Agent: brisa-kinema/1.2.1 (linux)\n"));
    EXPECT_THAT(sent, HasSubstr("Accept: application/json\n"));
    EXPECT_THAT(sent, HasSubstr("Cache-Control: no-cache\n"));
}

// Five redirects are the most that are followed; the table below has chain/6, one more, which
// fails.
TEST_F(FetchUpdate, FollowsUpToFiveRedirects) {
    const CheckResult found = fetch(server->url("chain/5"));
    ASSERT_THAT(found, Succeeded());
    EXPECT_TRUE(*found);
}

// A plain string in a row must match the whole error. For network errors only the prefix and one
// telling word are fixed. The sizes meet at the limit: 65536 bytes are read and fail as JSON,
// while 65537 are refused as too large.
TEST_F(FetchUpdate, FailsEachWayTheRequestCan) {
    using ::testing::Matcher;
    const std::string body_error = "the update information is not readable: ";
    const std::pair<std::string, Matcher<const std::string&>> rows[] = {
        {"http://127.0.0.1/file/answer.json", "an update file is not offered over HTTPS"},
        {"https://", "an update file is not offered over HTTPS"},
        {"HTTPS://127.0.0.1/file/answer.json", "an update file is not offered over HTTPS"},
        {server->url("status/500"), "the server answered 500"},
        {server->url("status/304"), "the server answered 304"},
        {server->url("status/404"), "the server answered 404"},
        // The status is judged before the size of the body.
        {server->url("status/500/70000"), "the server answered 500"},
        {server->url("file/bad-signature.json"), "the update information's signature does not match"},
        {server->url("file/format-2.json"), body_error + "format 2"},
        {server->url("file/version.json"), body_error + "version 01.2.3"},
        {server->url("bytes/65537"), body_error + "too large"},
        {server->url("bytes/70000"), body_error + "too large"},
        // Within the limit the body is read, and is no envelope.
        {server->url("bytes/65536"), body_error + "expected value at line 1 column 1"},
        {server->url("to-http"), AllOf(StartsWith("network: "), HasSubstr("\"http\""))},
        {server->url("chain/6"), AllOf(StartsWith("network: "), HasSubstr("redirects"))},
    };
    for (const auto& [endpoint, expected] : rows) EXPECT_THAT(fetch(endpoint), FailsWith(expected)) << endpoint;
}

// Checks the two halves of certificate checking apart: first an authority the client does not
// know, then a known authority with a host name the certificate does not cover.
TEST_F(FetchUpdate, VerifiesTheServersCertificate) {
    // The system's authorities do not know the test's; the certificate names 127.0.0.1 only.
    EXPECT_THAT(fetch(server->url("file/answer.json"), false),
                FailsWith(AllOf(StartsWith("network: "), HasSubstr("certificate"))));
    std::string by_name = server->url("file/answer.json");
    // The 9 is the length of 127.0.0.1. Port and path stay the same, so only the name differs.
    by_name.replace(by_name.find("127.0.0.1"), 9, "localhost");
    EXPECT_THAT(fetch(by_name), FailsWith("network: SSL: no alternative certificate subject name matches target host "
                                          "name 'localhost'"));
}

TEST_F(FetchUpdate, AStopEndsARequestThatWaitsOnTheServer) {
    // The server sends its headers, then nothing for longer than the test waits.
    std::stop_source stop;
    // The fetch blocks, so it runs on a thread of its own. It uses stop by reference, which holds
    // because stop is declared first and the future's destructor waits for the thread.
    auto fetched =
        std::async(std::launch::async, [&] { return fetch(server->url("stall/30"), true, stop.get_token()); });
    // Polls the log for at most 100 times 50 milliseconds, about five seconds. A stop sent before
    // the request arrived would not test a waiting request.
    for (int i = 0; i < 100 && server->requests().find("/stall/30") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_NE(server->requests().find("/stall/30"), std::string::npos);  // the stop comes mid-exchange
    stop.request_stop();
    // The server stalls for longer than these five seconds, so the result can be ready in time
    // only if the stop ended the request.
    ASSERT_EQ(fetched.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_THAT(fetched.get(), FailsWith("cancelled"));
}

}  // namespace
}  // namespace shell::update
