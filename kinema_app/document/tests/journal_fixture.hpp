#pragma once
// What the journal tests share: a session folder of their own, contents to journal, and
// the journal folder's files read back.

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "document/journal/journal_writer.hpp"
#include "package_test_support.hpp"
#include "platform/json.hpp"
#include "platform/private_folder.hpp"
#include "zip_test_support.hpp"

namespace document::test_support {

class JournalTest : public ::testing::Test {
public:
    // The journal of session 7, made when missing.
    Journal open_journal() {
        auto journal = find_journal(&session_.path(), 7);
        EXPECT_TRUE(journal);
        return journal ? *journal : Journal{};
    }
    std::filesystem::path journal_folder() const { return session_ / "7.journal"; }
    std::filesystem::path chunk_folder() const { return journal_folder() / "chunks"; }
    std::filesystem::path state_path() const { return journal_folder() / "state.json"; }

    // The names in the chunk folder.
    std::set<std::string> chunk_files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(chunk_folder())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    platform::json::Value state() const {
        return platform::json::parse(text_of(zip::test_support::read_file(state_path()))).value();
    }

    // Every chunk file that "state.json" names, as its manifest lists them.
    std::set<std::string> chunks_named_by_state() const {
        std::set<std::string> names;
        const platform::json::Value state = this->state();
        for (const auto& [id, info] : platform::json::members(state["manifest"]["chunks"])) {
            names.insert(std::string(id.view()) + "." + std::string(info["kind"].str()));
        }
        return names;
    }

    const platform::PrivateFolder session_ = platform::PrivateFolder::create("journal-session").value();
};

}  // namespace document::test_support
