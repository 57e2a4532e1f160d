/*
 * Writes a sample journal to disk, changes it in one way per case and checks what reading it back
 * gives: the project with the contents a save keeps, or an exact error and log. A case starts from
 * write_sample(), which replaces the whole journal folder, and then edits "state.json" or the
 * chunk files. read_journal_state() is checked for its error text and read_journal_project() for
 * the OpenError that callers get. Captured log lines sit in one shared instance, so tests empty it
 * before comparing, or after causing lines they do not compare.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "address_sanitizer.hpp"
#include "captured_log.hpp"
#include "document/journal/journal_reader.hpp"
#include "document/journal/journal_writer.hpp"
#include "document/package_format.hpp"
#include "expected_matchers.hpp"
#include "journal_fixture.hpp"
#include "model/read/project_reader.hpp"

namespace {

namespace fs = std::filesystem;
using namespace document;
using namespace document::test_support;
using document::zip::test_support::bytes_of;
using document::zip::test_support::read_file;
using document::zip::test_support::write_file;
using platform::json::Value;
using platform::log::Level;
using platform::testing::CapturedLog;
using platform::testing::FailsWith;
using platform::testing::LogLine;
using platform::testing::Succeeded;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Kind = OpenError::Kind;

// Arrays nested `levels` deep.
Value nested(std::size_t levels) {
    // The parser's depth limit is set to just what the text needs: nested(3) parses "[[[]]]" with
    // a limit of 3. A value too deep for a package can thus be built here and meet its refusal in
    // the journal reader.
    return platform::json::parse(std::string(levels, '[') + std::string(levels, ']'), {.max_depth = levels}).value();
}

// Keeps the process's address space within `headroom` bytes of what it maps now, so a read
// that reserves far more than that fails where it reserves. Not under the sanitizer, whose
// allocator ends the program instead.
class AddressSpaceHeadroom {
public:
    explicit AddressSpaceHeadroom(std::uint64_t headroom) {
        std::uint64_t pages = 0;
        // The first number in statm is the size of the mapped address space in pages. If it or the
        // old limit cannot be read, no limit is set and the destructor has nothing to undo.
        if (platform::testing::kAddressSanitizer || !(std::ifstream("/proc/self/statm") >> pages) ||
            ::getrlimit(RLIMIT_AS, &old_) != 0) {
            return;
        }
        rlimit lower = old_;
        // Only the soft limit changes, because an ordinary process cannot raise a lowered hard
        // limit again. The minimum keeps a stricter limit already in force. With 50000 pages of
        // 4096 bytes mapped and 1 GiB of headroom, the new limit is 204800000 + 1073741824 =
        // 1278541824 bytes.
        lower.rlim_cur = std::min<rlim_t>(old_.rlim_cur, pages * std::uint64_t(::sysconf(_SC_PAGESIZE)) + headroom);
        set_ = ::setrlimit(RLIMIT_AS, &lower) == 0;
    }
    // A copy would restore the old limit when it is destroyed, while the first object still counts
    // on the lower one.
    AddressSpaceHeadroom(const AddressSpaceHeadroom&) = delete;
    AddressSpaceHeadroom& operator=(const AddressSpaceHeadroom&) = delete;
    ~AddressSpaceHeadroom() {
        if (set_) ::setrlimit(RLIMIT_AS, &old_);
    }

private:
    rlimit old_{};
    bool set_ = false;
};

class JournalRead : public JournalTest {
public:
    // The sample contents journaled afresh.
    void write_sample() {
        // Chunk files and folders that an earlier case added must not reach the next one, so the
        // folder goes as a whole and open_journal() makes it again.
        fs::remove_all(journal_folder());
        Journal journal = open_journal();
        ASSERT_THAT(write_journal(journal, sample_contents(), 1700000000), Succeeded());
    }

    // The state is parsed, changed and dumped again, so the result is well-formed JSON. Cases that
    // need a broken file or a repeated key edit the file itself.
    void rewrite_state(const std::function<void(Value&)>& change) {
        Value state = this->state();
        change(state);
        write_file(state_path(), bytes_of(platform::json::dump(state)));
    }

    // A manifest "chunks" object of `count` made-up chunks.
    static Value many_chunks(std::size_t count) {
        // The ids are the index in 64 hex digits, so they differ and are well formed: 10 gives 63
        // zeros and "a". No files are made for them, and the size of 1 is only what the manifest
        // claims.
        Value chunks = Value::object();
        for (std::size_t i = 0; i < count; ++i) {
            Value info = Value::object();
            info["kind"] = "bin";
            info["size"] = 1;
            (void)chunks.push_member(fmt::format("{:064x}", i), std::move(info));
        }
        return chunks;
    }
};

TEST_F(JournalRead, ReadsBackTheProjectWrittenWithWhatASaveKeeps) {
    write_sample();
    const PackageContents contents = sample_contents();
    // The expected project is read from the same document and chunk bytes without going through a
    // journal, so the comparison does not rest on the code under test.
    model::UnpackedProject source;
    source.document = contents.document;
    for (const auto& [id, chunk] : contents.chunks) source.chunks.emplace(id, chunk.bytes);
    const model::Project written = model::read_project_container(source).value().project;

    auto read = read_journal_project(journal_folder());
    ASSERT_TRUE(read) << open_error_name(read.error());
    EXPECT_EQ(read->loaded.project, written);
    ASSERT_TRUE(read->loaded.project.assets[0].embedded);
    EXPECT_EQ(*read->loaded.project.assets[0].embedded->data, sample_picture());
    EXPECT_EQ(read->loaded.manifest.json["modified"], Value(1700000000));

    const PackageContents& kept = read->kept;
    EXPECT_EQ(kept.created, contents.created);
    EXPECT_EQ(kept.extra_manifest_keys, contents.extra_manifest_keys);
    EXPECT_EQ(kept.parts, contents.parts);
    // The count is asserted first because at() throws on a missing key, which would hide which
    // entry was lost.
    ASSERT_EQ(kept.prior_part_infos.count("a"), 1u);
    EXPECT_EQ(kept.prior_part_infos.at("a").extra, contents.prior_part_infos.at("a").extra);
    ASSERT_EQ(kept.prior_chunk_infos.count(sample_picture_id()), 1u);
    EXPECT_EQ(kept.prior_chunk_infos.at(sample_picture_id()).extra,
              contents.prior_chunk_infos.at(sample_picture_id()).extra);
    CapturedLog::instance().take();
}

// A part's value lies deeper in the state than in a package.
TEST_F(JournalRead, APartNestedAsDeepAsAPackageAllowsReadsBack) {
    PackageContents contents = sample_contents();
    // In the state this value sits inside two more objects, the state itself and "parts", so a
    // limit of kNestingLimit on the whole file would refuse it. The refusal test below tries one
    // level more.
    contents.parts["a"] = nested(kNestingLimit);
    Journal journal = open_journal();
    ASSERT_THAT(write_journal(journal, contents, 1700000000), Succeeded());
    auto read = read_journal_project(journal_folder());
    ASSERT_TRUE(read) << open_error_name(read.error());
    EXPECT_EQ(read->kept.parts, contents.parts);
    CapturedLog::instance().take();
}

TEST_F(JournalRead, StateKeysComeInAnyOrderBesideOthers) {
    write_sample();
    rewrite_state([](Value& state) {
        Value reordered = Value::object();
        reordered["parts"] = state["parts"];
        // A key that the reader does not know must not make it refuse the state.
        reordered["later"] = Value(1);
        reordered["document"] = state["document"];
        reordered["manifest"] = state["manifest"];
        state = std::move(reordered);
    });
    EXPECT_THAT(read_journal_state(journal_folder()), Succeeded());
}

TEST_F(JournalRead, RefusesWhatNoJournalWriteLeaves) {
    const std::string picture = chunk_name(sample_picture_id());
    // The id must hold at least one of the letters a to f, or the capitals would change nothing
    // and the case would test a good id.
    std::string shouted = picture;
    for (char& c : shouted) c = char(std::toupper(static_cast<unsigned char>(c)));
    // Two bounds are tried from both sides. A state of 553648128 bytes, which is 528 MiB, is read
    // and then fails as JSON because the resize pads it with zero bytes, while one byte more is
    // refused by size. Likewise 200000 chunks get as far as their missing files, and 200001 do
    // not.
    const struct {
        const char* what;
        std::function<void()> spoil;
        ::testing::Matcher<const std::string&> error;
        OpenError open;
    } cases[] = {
        {"a state one byte over the bound",
         [&] { fs::resize_file(state_path(), 553648129); },
         Eq(fmt::format("over a limit: {} is 553648129 bytes", state_path().string())),
         {Kind::TooLarge, {}}},
        {"a state at the bound, read and refused as JSON",
         [&] { fs::resize_file(state_path(), 553648128); },
         StartsWith("damaged: journal state: "),
         {Kind::Damaged, {}}},
        {"200001 chunks",
         [&] { rewrite_state([](Value& s) { s["manifest"]["chunks"] = many_chunks(200001); }); },
         Eq("over a limit: 200001 chunks"),
         {Kind::TooLarge, {}}},
        {"200000 chunks pass the count, then miss their files",
         [&] { rewrite_state([](Value& s) { s["manifest"]["chunks"] = many_chunks(200000); }); },
         Eq("No such file or directory"),
         {Kind::Unreadable, "No such file or directory"}},
        {"a chunk id in capitals",
         [&] {
             rewrite_state([&](Value& s) {
                 Value& chunks = s["manifest"]["chunks"];
                 // The good entry stays and the new one copies its info, so the capitals are all
                 // that is wrong.
                 chunks[shouted] = chunks[picture];
             });
         },
         Eq("damaged: chunk id " + shouted),
         {Kind::Damaged, {}}},
        {"a bad part name",
         [&] { rewrite_state([](Value& s) { s["parts"]["A"] = 1; }); },
         Eq("damaged: part name A"),
         {Kind::Damaged, {}}},
        {"a part nested one level deeper than a package allows",
         [&] { rewrite_state([](Value& s) { s["parts"]["a"] = nested(kNestingLimit + 1); }); },
         AllOf(StartsWith("damaged: "), HasSubstr("recursion limit exceeded")),
         {Kind::Damaged, {}}},
        {"chunk files over 4 GiB together, refused by their sizes on disk",
         [&] {
             // The manifest claims 3 bytes in all, so only the sizes on disk can break the limit.
             // Each file has 3 * 2^29 = 1610612736 bytes: two stay under 4 GiB, and three make the
             // 4831838208 of the message.
             rewrite_state([](Value& s) { s["manifest"]["chunks"] = many_chunks(3); });
             // Sparse files of 1.5 GiB: the test needs neither the disk space nor the memory.
             for (std::size_t i = 0; i < 3; ++i) {
                 const fs::path path = chunk_folder() / fmt::format("{:064x}.bin", i);
                 // The file has to exist before resize_file() can stretch it.
                 write_file(path, {});
                 fs::resize_file(path, std::uint64_t{3} << 29);
             }
         },
         Eq("over a limit: 4831838208 bytes of chunks"),
         {Kind::TooLarge, {}}},
        {"a missing chunk file",
         [&] { fs::remove(chunk_folder() / (picture + ".bin")); },
         Eq("No such file or directory"),
         {Kind::Unreadable, "No such file or directory"}},
        {"a kind that leads out of the chunk folder",
         [&] {
             // With this folder in place the kind would name "state.json" itself.
             fs::create_directory(chunk_folder() / (picture + "."));
             // A path made of folder, id, dot and kind would enter the folder just made, climb to
             // "chunks" and then to the journal folder, and end at "state.json", a file that
             // exists. The refusal must therefore come from checking the kind, not from a failed
             // open.
             rewrite_state([&](Value& s) { s["manifest"]["chunks"][picture]["kind"] = "/../../state.json"; });
         },
         Eq("damaged: bad chunk kind /../../state.json"),
         {Kind::Damaged, {}}},
        {"no parts",
         [&] {
             rewrite_state([](Value& s) {
                 Value without = Value::object();
                 without["manifest"] = s["manifest"];
                 without["document"] = s["document"];
                 s = std::move(without);
             });
         },
         Eq("damaged: journal state: missing field `parts`"),
         {Kind::Damaged, {}}},
        {"the manifest twice",
         [&] {
             const std::string text = text_of(read_file(state_path()));
             // substr(1) drops the opening brace and the new text supplies another, so the empty
             // manifest comes first and the real one second.
             write_file(state_path(), bytes_of(R"({"manifest":{},)" + text.substr(1)));
         },
         Eq("damaged: journal state: duplicate field `manifest`"),
         {Kind::Damaged, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_sample();
        c.spoil();
        {
            // No case may need to hold much more than the state at its bound.
            const AddressSpaceHeadroom headroom(std::uint64_t{1} << 30);
            // The limit starts after spoil(), so building a case is not bound by it. Reserving
            // room for the 4.5 GiB of chunks would fail under it instead of giving the expected
            // size error.
            EXPECT_THAT(read_journal_state(journal_folder()), FailsWith(c.error));
            auto read = read_journal_project(journal_folder());
            ASSERT_FALSE(read);
            EXPECT_EQ(read.error(), c.open);
        }
        CapturedLog::instance().take();
    }
}

TEST_F(JournalRead, LogsWhyAJournalCouldNotBeRead) {
    // The warning names the kind of OpenError, and the system's message only for Unreadable. For
    // the other kinds the detail stands in an info line logged before it.
    const LogLine unreadable{Level::Warn, "kinema_app::editor",
                             R"(an autosave journal could not be read: Unreadable("No such file or directory"))"};
    const LogLine damaged{Level::Warn, "kinema_app::editor", "an autosave journal could not be read: Damaged"};
    const LogLine too_large{Level::Warn, "kinema_app::editor", "an autosave journal could not be read: TooLarge"};
    const auto with_project = [this](const char* project) {
        return [this, project] {
            rewrite_state([project](Value& s) {
                // Doubled braces are literal braces to fmt, so the project text lands in
                // {"project": ...}. The rest of the state stays good, and the failure comes from
                // the project alone.
                s["document"] = platform::json::parse(fmt::format(R"({{"project": {}}})", project)).value();
            });
        };
    };
    const struct {
        const char* what;
        std::function<void()> spoil;
        std::vector<LogLine> log;
    } cases[] = {
        {"no state", [this] { fs::remove(state_path()); }, {unreadable}},
        {"a refused package",
         [this] { rewrite_state([](Value& s) { s["parts"]["A"] = 1; }); },
         {{Level::Info, "kinema_app::document", "a project was refused: damaged: part name A"}, damaged}},
        {"no project",
         [this] { rewrite_state([](Value& s) { s["document"] = Value::object(); }); },
         {{Level::Info, "kinema_app::document",
           "a project does not hold together: the project is invalid: the file holds no project"},
          damaged}},
        {"a project over a limit",
         with_project(R"({"comps": [{"id": 1, "width": 99999, "height": 9, "rate": [30, 1], "duration": 1}]})"),
         {{Level::Info, "kinema_app::document",
           "a project does not hold together: the project is too large: a composition is too large"},
          too_large}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_sample();
        c.spoil();
        // Emptied after spoil(), so that the exact comparison below sees only what the read itself
        // logs.
        CapturedLog::instance().take();
        EXPECT_FALSE(read_journal_project(journal_folder()));
        EXPECT_EQ(CapturedLog::instance().take(), c.log);
    }
}

}  // namespace
