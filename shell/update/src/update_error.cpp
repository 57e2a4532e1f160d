/*
 * Turns an update error into one line of English by visiting the variant that holds its kind.
 * Kinds that carry a detail or a status code add it to the text; the others have a fixed sentence.
 */
#include "shell/update/update_error.hpp"

#include <fmt/format.h>

#include "platform/overloaded.hpp"

namespace shell::update {

std::string UpdateError::display() const {
    using E = UpdateError;
    // There is no catch-all, so a new kind without its own lambda does not compile. std::visit
    // also needs one common return type, which is why the fixed texts are wrapped in std::string
    // to match what fmt::format returns.
    return std::visit(
        platform::Overloaded{
            [](const E::Unreadable& e) { return fmt::format("the update information is not readable: {}", e.detail); },
            [](const E::UnknownKey&) {
                return std::string("the update information is signed with a key this app does not know");
            },
            [](const E::BadSignature&) { return std::string("the update information's signature does not match"); },
            [](const E::OtherProduct&) { return std::string("the update information is for another product"); },
            [](const E::NotHttps&) { return std::string("an update file is not offered over HTTPS"); },
            [](const E::SizeMismatch&) { return std::string("the download's size does not match the signed size"); },
            [](const E::ChecksumMismatch&) {
                return std::string("the download's checksum does not match the signed checksum");
            },
            [](const E::Status& e) { return fmt::format("the server answered {}", e.code); },
            [](const E::Network& e) { return fmt::format("network: {}", e.detail); },
            [](const E::File& e) { return fmt::format("file: {}", e.detail); },
            [](const E::Cancelled&) { return std::string("cancelled"); },
        },
        kind);
}

}  // namespace shell::update
