/*
 * Tests read_update_answer without a network. Each answer is built in memory: a manifest is signed
 * with a key pair made for the test, wrapped in an envelope, and read against a source that trusts
 * that key. The result is turned into one line of text and mostly compared as such, so the exact
 * wording of the errors is under test too. The tests work inwards, from the envelope, its
 * signature and the choice of key, over the size limit, to the fields of the signed manifest.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "answer_signing.hpp"
#include "expected_matchers.hpp"
#include "shell/update/fetch_update.hpp"
#include "test_app.hpp"

namespace shell::update {
namespace {

using platform::json::Value;
using testing::newer_manifest;
using testing::signed_answer;
using testing::TestSigner;

// What a reading came to: "update 1.3.0", "up to date", or the error's text.
std::string outcome(const CheckResult& result) {
    // The result has three cases: an error, a success without a release, and a success with one.
    // Putting them all into one string lets a table row state its expectation in the same way for
    // each.
    if (!result) return result.error().display();
    if (!*result) return "up to date";
    const auto& v = (*result)->version;
    return fmt::format("update {}.{}.{}", v[0], v[1], v[2]);
}

// Gives each test fresh key pairs and a source that trusts one of them. read takes a finished
// body, for tests that damage the envelope. read_manifest signs the manifest first, so its
// signature is valid and the outcome depends on the manifest's contents. Because the keys are new
// each time, signatures have to be computed in the test and cannot be written down as constants.
class AnswerReader : public ::testing::Test {
protected:
    void SetUp() override { shell::testing::test_app(); }

    std::string read(const std::string& body) const { return outcome(read_update_answer(body, source)); }
    std::string read_manifest(const Value& manifest) const { return read(signed_answer(manifest, signer)); }

    TestSigner signer;
    // A working key pair that source does not list: its signatures are well formed, but made by
    // the wrong key.
    TestSigner stranger;
    // Uses signer in its initializer, so it must stay declared after it.
    UpdateSource source{"https://127.0.0.1/answer", {signer.trusted("test-key")}};
};

TEST_F(AnswerReader, FindsTheNewerRelease) {
    const CheckResult found = read_update_answer(signed_answer(newer_manifest(), signer), source);
    ASSERT_THAT(found, platform::testing::Succeeded());
    // Compares the whole structure, so a manifest field that is lost or mixed up on the way fails
    // the test.
    EXPECT_EQ(*found, (FoundUpdate{.version = {1, 3, 0},
                                   .notes = "Faster previews.",
                                   .url = "https://kinema.works/brisa-kinema-1.3.0.tar.gz",
                                   .sha256 = std::string(testing::kTestSha256),
                                   .size = 1234}));
}

// Damages one layer at a time and expects the error of the first check that notices. The row with
// an unknown key and undecodable fields shows the order: the key is reported, not the bad base64.
// The row with a space added to the manifest shows that the signature covers the exact bytes,
// since the JSON still means the same.
TEST_F(AnswerReader, ChecksTheEnvelopeAndItsSignature) {
    // The same dumped string is encoded and signed, so that both cover identical bytes.
    const std::string manifest = platform::json::dump(newer_manifest());
    const std::string good = testing::base64(manifest);
    const std::string signature = signer.sign(manifest);
    // An Ed25519 signature has 64 bytes, so the rows with 63 and 65 miss the length by one on
    // either side.
    const auto signature_of = [](std::size_t n) { return testing::base64(std::string(n, 's')); };
    const std::pair<std::string, std::string> rows[] = {
        {testing::envelope(good, "test-key", signature), "update 1.3.0"},
        {R"({"manifest": "", "key": "test-key", "signature": "", "extra": 1})",
         "the update information is not readable: unknown field `extra`, expected one of `manifest`, `key`, "
         "`signature`"},
        // A key read before the signature is checked reaches the log only escaped.
        {R"({"manifest": "", "key": "test-key", "signature": "", "x\n[ERROR] forged\u001b[2J": 1})",
         "the update information is not readable: unknown field `x\\n[ERROR] forged\\u{1b}[2J`, expected one of "
         "`manifest`, `key`, `signature`"},
        {R"({"manifest": "", "key": "a", "key": "b", "signature": ""})",
         "the update information is not readable: duplicate field `key`"},
        {R"({"manifest": "", "key": "test-key"})", "the update information is not readable: missing field `signature`"},
        {R"({"manifest": 5, "key": "test-key", "signature": ""})",
         "the update information is not readable: invalid type: integer `5`, expected a string"},
        {R"(["", "test-key", ""])",
         "the update information is not readable: invalid type: sequence, expected struct Envelope"},
        {"{\"manifest\": \"\",\n \"key\": }",
         "the update information is not readable: expected value at line 2 column 9"},
        // The key is looked up before anything is decoded or verified.
        {testing::envelope(good, "other-key", signature),
         "the update information is signed with a key this app does not know"},
        {testing::envelope("***", "other-key", "***"),
         "the update information is signed with a key this app does not know"},
        {testing::envelope(good, "test-key", signature_of(63)), "the update information's signature does not match"},
        {testing::envelope(good, "test-key", signature_of(65)), "the update information's signature does not match"},
        {testing::envelope(good, "test-key", "not base64"), "the update information's signature does not match"},
        {testing::envelope("not base64", "test-key", signature),
         "the update information is not readable: manifest is not base64"},
        {testing::envelope(good, "test-key", signer.sign(manifest, false)),
         "the update information's signature does not match"},
        {testing::envelope(good, "test-key", stranger.sign(manifest)),
         "the update information's signature does not match"},
        {testing::envelope(testing::base64(manifest + " "), "test-key", signature),
         "the update information's signature does not match"},
    };
    // The rows carry no names, so a failure prints the body instead.
    for (const auto& [body, expected] : rows) EXPECT_EQ(read(body), expected) << body;
}

// The first key with a matching id decides alone, and a later one with the same id is not tried.
// The same answer therefore fails when the stranger's key comes first and passes when the signer's
// does.
TEST_F(AnswerReader, TakesTheFirstKeyOfARepeatedId) {
    const std::string answer = signed_answer(newer_manifest(), signer);
    const UpdateSource first_wrong{source.endpoint, {stranger.trusted("test-key"), signer.trusted("test-key")}};
    const UpdateSource first_right{source.endpoint, {signer.trusted("test-key"), stranger.trusted("test-key")}};
    EXPECT_EQ(outcome(read_update_answer(answer, first_wrong)), "the update information's signature does not match");
    EXPECT_EQ(outcome(read_update_answer(answer, first_right)), "update 1.3.0");
}

TEST_F(AnswerReader, RefusesABodyPastTheLimit) {
    // Padding after the envelope keeps the answer's meaning; only its size differs.
    std::string body = signed_answer(newer_manifest(), signer);
    // Pads to exactly the limit, the largest size still read; the one space added afterwards makes
    // it too large. The envelope must be shorter than the limit, or resize would cut it.
    body.resize(kAnswerLimit, ' ');
    EXPECT_EQ(read(body), "update 1.3.0");
    body.push_back(' ');
    EXPECT_EQ(read(body), "the update information is not readable: too large");
}

// One change to a valid manifest and the outcome it must lead to. edit is a plain function
// pointer, so the lambdas in the table cannot capture anything. what names the row when it fails.
struct ManifestRow {
    const char* what;
    void (*edit)(Value& manifest);
    const char* expected;
};

// Returns a reference into the manifest, so a row can change a single field of the asset in place.
Value& linux_asset(Value& manifest) { return manifest["files"]["linux"]; }

const ManifestRow kManifestRows[] = {
    {"format 2", [](Value& m) { m["format"] = 2u; }, "the update information is not readable: format 2"},
    {"format past u32", [](Value& m) { m["format"] = std::uint64_t{1} << 32; },
     "the update information is not readable: invalid value: integer `4294967296`, expected u32"},
    {"product in other case", [](Value& m) { m["product"] = "Brisa-Kinema"; },
     "the update information is for another product"},
    {"unknown key", [](Value& m) { m["channel"] = "beta"; },
     "the update information is not readable: unknown field `channel`, expected one of `format`, `product`, "
     "`version`, `notes`, `files`"},
    {"repeated key", [](Value& m) { (void)m.push_member("version", "1.3.0"); },
     "the update information is not readable: duplicate field `version`"},
    {"no files",
     [](Value& m) {
         // notes is left out as well, yet the error names only files: notes may be absent.
         m = Value{{"format", 1u}, {"product", "brisa-kinema"}, {"version", "1.3.0"}};
     },
     "the update information is not readable: missing field `files`"},
    {"null notes", [](Value& m) { m["notes"] = nullptr; }, "update 1.3.0"},
    // Versions: compared as numbers, part by part, with our own 1.2.1.
    {"same version", [](Value& m) { m["version"] = "1.2.1"; }, "up to date"},
    {"older version", [](Value& m) { m["version"] = "1.1.9"; }, "up to date"},
    {"next patch", [](Value& m) { m["version"] = "1.2.2"; }, "update 1.2.2"},
    {"next major", [](Value& m) { m["version"] = "2.0.0"; }, "update 2.0.0"},
    {"two-digit minor", [](Value& m) { m["version"] = "1.10.0"; }, "update 1.10.0"},
    {"four parts", [](Value& m) { m["version"] = "1.2.1.0"; },
     "the update information is not readable: version 1.2.1.0"},
    {"two parts", [](Value& m) { m["version"] = "1.3"; }, "the update information is not readable: version 1.3"},
    {"leading zero", [](Value& m) { m["version"] = "01.2.3"; },
     "the update information is not readable: version 01.2.3"},
    {"leading v", [](Value& m) { m["version"] = "v1.3.0"; }, "the update information is not readable: version v1.3.0"},
    // Files: every entry is checked; only ours is offered.
    {"no files at all", [](Value& m) { m["files"] = Value::object(); }, "up to date"},
    {"only another platform",
     [](Value& m) {
         // Replaces the whole map, so no linux entry remains. A newer version without a file for
         // this platform counts as up to date.
         m["files"] = Value{{"windows", testing::test_asset()}};
     },
     "up to date"},
    {"another platform over http",
     [](Value& m) { m["files"]["windows"] = testing::test_asset("http://kinema.works/x.zip"); },
     "an update file is not offered over HTTPS"},
    {"url only https://", [](Value& m) { linux_asset(m)["url"] = "https://"; },
     "an update file is not offered over HTTPS"},
    {"url in upper case", [](Value& m) { linux_asset(m)["url"] = "HTTPS://kinema.works/x"; },
     "an update file is not offered over HTTPS"},
    {"upper-case sha256",
     [](Value& m) { linux_asset(m)["sha256"] = "3F1A8E44C0D2B7A9E6F5D4C3B2A1908F7E6D5C4B3A29180F7E6D5C4B3A291800"; },
     "the update information is not readable: sha256"},
    {"short sha256", [](Value& m) { linux_asset(m)["sha256"] = "3f1a"; },
     "the update information is not readable: sha256"},
    {"size 0", [](Value& m) { linux_asset(m)["size"] = 0u; }, "the update information is not readable: size"},
    {"size past 2 GiB", [](Value& m) { linux_asset(m)["size"] = 2147483649u; },
     "the update information is not readable: size"},
    {"size 2 GiB", [](Value& m) { linux_asset(m)["size"] = 2147483648u; }, "update 1.3.0"},
    {"negative size", [](Value& m) { linux_asset(m)["size"] = -1; },
     "the update information is not readable: invalid value: integer `-1`, expected u64"},
    {"asset with an unknown key", [](Value& m) { linux_asset(m)["mirror"] = "https://x"; },
     "the update information is not readable: unknown field `mirror`, expected one of `url`, `sha256`, `size`"},
    {"asset with a repeated key", [](Value& m) { (void)linux_asset(m).push_member("size", 1u); },
     "the update information is not readable: duplicate field `size`"},
    {"asset without size",
     [](Value& m) {
         // The sha256 here is far too short, but the missing size is what gets reported: fields
         // must all be present before their values are judged.
         linux_asset(m) = Value{{"url", "https://x"}, {"sha256", "0"}};
     },
     "the update information is not readable: missing field `size`"},
    {"files not an object", [](Value& m) { m["files"] = Value::array(); },
     "the update information is not readable: invalid type: sequence, expected a map"},
    // Of a repeated platform the later entry counts, and only it is checked.
    {"repeated platform",
     [](Value& m) {
         // Spoils the first linux entry and then appends a good one under the same name. If the
         // first were checked too, the row would end in the HTTPS error.
         linux_asset(m)["url"] = "http://kinema.works/old";
         (void)m["files"].push_member("linux", testing::test_asset());
     },
     "update 1.3.0"},
};

TEST_F(AnswerReader, ChecksTheSignedManifest) {
    for (const auto& row : kManifestRows) {
        // Made anew for each row, so that one row's edit does not carry over into the next.
        Value manifest = newer_manifest();
        // The edit comes before the signing in read_manifest; afterwards it would only break the
        // signature.
        row.edit(manifest);
        EXPECT_EQ(read_manifest(manifest), row.expected) << row.what;
    }
}

TEST_F(AnswerReader, ReportsWhereASignedManifestIsNotJson) {
    // Written by hand, because dumping a Value gives only valid JSON. The signature is good, so
    // the reader gets as far as parsing. Column 14 is the closing brace after the comma, counted
    // in the decoded manifest and not in the envelope.
    const std::string text = "{\"format\": 1,}";
    const std::string answer = testing::envelope(testing::base64(text), "test-key", signer.sign(text));
    EXPECT_EQ(read(answer), "the update information is not readable: trailing comma at line 1 column 14");
}

}  // namespace
}  // namespace shell::update
