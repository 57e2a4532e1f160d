/*
 * Pins the exact wording of the update errors with a table of error kinds and texts that one loop
 * walks through.
 */
#include "shell/update/update_error.hpp"

#include <gtest/gtest.h>

namespace shell::update {
namespace {

TEST(UpdateError, ShowsEachVariantsText) {
    using E = UpdateError;
    // Each row builds a different alternative of `Kind`. Those that carry a value, such as the
    // status 304 or the network detail "timeout", must show it in their text, while the others
    // have a fixed sentence. A new alternative needs its own row here, as the loop checks just
    // what is listed.
    const std::pair<E::Kind, const char*> cases[] = {
        {E::Unreadable{"too large"}, "the update information is not readable: too large"},
        {E::UnknownKey{}, "the update information is signed with a key this app does not know"},
        {E::BadSignature{}, "the update information's signature does not match"},
        {E::OtherProduct{}, "the update information is for another product"},
        {E::NotHttps{}, "an update file is not offered over HTTPS"},
        {E::SizeMismatch{}, "the download's size does not match the signed size"},
        {E::ChecksumMismatch{}, "the download's checksum does not match the signed checksum"},
        {E::Status{304}, "the server answered 304"},
        {E::Network{"timeout"}, "network: timeout"},
        {E::File{"disk full"}, "file: disk full"},
        {E::Cancelled{}, "cancelled"},
    };
    for (const auto& [kind, text] : cases) EXPECT_EQ(update_error_text(E{kind}), text);
}

}  // namespace
}  // namespace shell::update
