/*
 * Runs write_journal against real folders and compares three views of the result: the chunk files
 * on disk, the chunks named by the state file, and journal.present. The cases pin an order of
 * work: new chunk files come first, then the state is replaced, and then chunk files that the new
 * state does not name are removed. To stop a write at a chosen step, a test makes one of the
 * folders unwritable and then checks that the earlier state and its chunks still match. Further
 * cases cover foreign files in the chunk folder, names that could form a path out of it, and
 * folders in which no journal can be opened.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "captured_log.hpp"
#include "document/journal/journal_writer.hpp"
#include "document/package_manifest.hpp"
#include "document/written_manifest.hpp"
#include "expected_matchers.hpp"
#include "journal_fixture.hpp"
#include "platform/blake3.hpp"

namespace {

namespace fs = std::filesystem;
using namespace document;
using namespace document::test_support;
using document::zip::test_support::quoted;
using document::zip::test_support::read_file;
using document::zip::test_support::run;
using document::zip::test_support::write_file;
using platform::json::Value;
using platform::testing::CapturedLog;
using platform::testing::FailsWith;
using platform::testing::LogLine;
using platform::testing::Succeeded;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Passed in as the time of writing, so the manifest's modified field can be compared exactly.
// Tests add small offsets to tell one write from the next.
constexpr std::int64_t kNow = 1700000000;

// The sample contents without their chunk of kind "png", which the document does not use.
PackageContents without_png(PackageContents contents) {
    // Chunks are keyed by digest, so the picture is picked out by its kind. The parameter is a
    // copy, so the caller's contents keep theirs.
    std::erase_if(contents.chunks, [](const auto& chunk) { return chunk.second.kind == "png"; });
    return contents;
}

// The folder refuses new files and removals while the guard lives: its write bits are off
// and, for a process that passes over them (root), it is made immutable as well.
class Unwritable {
public:
    // Mode 0555 keeps read and search rights, so tests can still list the folder and read its
    // files under the lock. Whether the lock holds is found by trying to create a file, not from
    // the results of chmod or chattr.
    explicit Unwritable(fs::path folder) : folder_(std::move(folder)) {
        ::chmod(folder_.c_str(), 0555);
        // Remembered so that the destructor takes the flag off only where it was put on. Where
        // chattr is absent or the file system has no such flag, the status is not 0 and this stays
        // false.
        immutable_ = ::geteuid() == 0 && run("chattr +i " + quoted(folder_) + " 2>/dev/null").status == 0;
        const fs::path probe = folder_ / "probe";
        // O_EXCL makes the call succeed only by adding a new entry, which is the very thing the
        // lock has to prevent.
        const int fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        taken_ = fd < 0;
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
        }
    }
    // The immutable flag has to go first, because chmod fails on an immutable folder. With the
    // write bit still off, a later remove_all of the folder's contents would fail.
    ~Unwritable() {
        if (immutable_) run("chattr -i " + quoted(folder_));
        ::chmod(folder_.c_str(), 0755);
    }
    bool taken() const { return taken_; }

private:
    fs::path folder_;
    bool immutable_ = false;
    // True when the probe could not be created. Tests skip themselves when it is false, since
    // their write would then succeed.
    bool taken_ = false;
};

using JournalWrite = JournalTest;

TEST_F(JournalWrite, AFirstWriteStoresEveryChunkThenACompactState) {
    Journal journal = open_journal();
    EXPECT_THAT(journal.present, IsEmpty());
    EXPECT_THAT(chunk_files(), IsEmpty());
    const PackageContents contents = sample_contents();

    auto written = write_journal(journal, contents, kNow);
    ASSERT_THAT(written, Succeeded());
    // Two chunk files of 300 bytes were made, and the byte count covers them and the state file
    // together.
    EXPECT_EQ(*written, (JournalWritten{2, 300 + 300 + fs::file_size(state_path())}));
    EXPECT_EQ(chunk_files(), chunks_named_by_state());
    EXPECT_EQ(journal.present.size(), 2u);

    const std::string text = text_of(read_file(state_path()));
    EXPECT_THAT(text, StartsWith(R"({"manifest":{"format":"kinema","version":1,)"));
    // Looking for a space or a line break is enough here because no string in the sample contents
    // holds one.
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
    const Value state = this->state();
    std::vector<std::string> keys;
    // Member order counts: ElementsAre compares position by position.
    for (const auto& member : platform::json::members(state)) keys.emplace_back(member.first.view());
    EXPECT_THAT(keys, ElementsAre("manifest", "document", "parts"));
    // The manifest member is dumped to bytes again so that the ordinary manifest reader can check
    // it.
    const PackageManifest manifest = read_manifest(zip::test_support::bytes_of(platform::json::dump(state["manifest"])))
                                         .value();
    EXPECT_EQ(manifest.modified, kNow);
    // The creation time differs from kNow, so a write sets the modified time and leaves this one
    // alone.
    EXPECT_EQ(manifest.created, 1600000000);
    EXPECT_EQ(state["manifest"], manifest_value(written_manifest(contents, part_texts(contents).value(), kNow)));
    EXPECT_EQ(state["document"], contents.document);
    EXPECT_EQ(state["parts"]["a"], contents.parts.at("a"));
    EXPECT_EQ(state["parts"]["b"], contents.parts.at("b"));
}

TEST_F(JournalWrite, ContentAlreadyOnDiskIsNotWrittenAgainEvenAfterReopening) {
    Journal journal = open_journal();
    const PackageContents contents = sample_contents();
    ASSERT_THAT(write_journal(journal, contents, kNow), Succeeded());

    auto again = write_journal(journal, contents, kNow + 1);
    ASSERT_THAT(again, Succeeded());
    // Both chunks are already in present, so no chunk file is written and the byte count is that
    // of the new state alone.
    EXPECT_EQ(*again, (JournalWritten{0, fs::file_size(state_path())}));

    // A journal opened anew finds its chunk files in the folder.
    Journal reopened = open_journal();
    EXPECT_EQ(reopened.present, journal.present);
    auto third = write_journal(reopened, contents, kNow + 2);
    ASSERT_THAT(third, Succeeded());
    EXPECT_EQ(third->chunk_files, 0u);
}

TEST_F(JournalWrite, AChunkNoLongerUsedGoesOnceAStateWithoutItIsInPlace) {
    Journal journal = open_journal();
    ASSERT_THAT(write_journal(journal, sample_contents(), kNow), Succeeded());
    ASSERT_EQ(chunk_files().size(), 2u);

    // The state without the picture replaces the old one first; then the picture's file is removed
    // and its key leaves present.
    ASSERT_THAT(write_journal(journal, without_png(sample_contents()), kNow), Succeeded());
    EXPECT_EQ(chunk_files(), chunks_named_by_state());
    EXPECT_EQ(chunk_files().size(), 1u);
    EXPECT_EQ(journal.present.size(), 1u);

    // The picture comes back; then a state without it cannot be written: the picture stays,
    // named by the state that is still in place.
    auto back = write_journal(journal, sample_contents(), kNow);
    ASSERT_THAT(back, Succeeded());
    // Just the picture is written again; the other chunk's file stayed in place throughout.
    EXPECT_EQ(back->chunk_files, 1u);
    // The write bits of a folder govern its direct entries, so this blocks replacing the state but
    // not removing chunk files. That the picture survives shows that removal waits for the new
    // state.
    const Unwritable locked(journal_folder());
    if (!locked.taken()) GTEST_SKIP() << "the folder cannot be made unwritable here";
    EXPECT_FALSE(write_journal(journal, without_png(sample_contents()), kNow));
    EXPECT_EQ(chunk_files().size(), 2u);
    EXPECT_EQ(chunk_files(), chunks_named_by_state());
    EXPECT_EQ(journal.present.size(), 2u);
}

TEST_F(JournalWrite, AFailedWriteLeavesThePreviousStateAndItsChunks) {
    PackageContents grown = sample_contents();
    const Bytes extra(500, 3);
    // The key is the digest of the bytes. This chunk is not on disk yet, so the write has to
    // create a file in the locked chunk folder.
    grown.chunks[platform::blake3_digest(extra)] = SharedChunk{"bin", std::make_shared<const Bytes>(extra)};
    const struct {
        const char* what;
        // A pointer to the fixture's method, so the table can name the folder to lock before any
        // path is computed.
        fs::path (JournalTest::*locked)() const;
        PackageContents next;
    } cases[] = {
        {"a chunk file cannot be made", &JournalTest::chunk_folder, grown},
        {"the state cannot be replaced", &JournalTest::journal_folder, without_png(sample_contents())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Journal journal = open_journal();
        ASSERT_THAT(write_journal(journal, sample_contents(), kNow), Succeeded());
        const Bytes state_before = read_file(state_path());
        const std::set<std::string> files_before = chunk_files();
        const std::set<ChunkKey> present_before = journal.present;
        {
            // The inner block ends the lock before remove_all below, which needs a writable
            // folder.
            const Unwritable locked((this->*c.locked)());
            if (!locked.taken()) GTEST_SKIP() << "the folder cannot be made unwritable here";
            // The later time would change the bytes of the state, so even a replacement with equal
            // chunks would show in the comparison.
            auto failed = write_journal(journal, c.next, kNow + 5);
            ASSERT_FALSE(failed);
            EXPECT_TRUE(std::holds_alternative<PackageError::Io>(failed.error().variant()));
        }
        EXPECT_EQ(read_file(state_path()), state_before);
        EXPECT_EQ(chunk_files(), files_before);
        EXPECT_EQ(chunk_files(), chunks_named_by_state());
        EXPECT_EQ(journal.present, present_before);
        // Gives the next case an empty start, so its first write stores both chunks again.
        fs::remove_all(journal_folder());
    }
}

TEST_F(JournalWrite, TemporaryAndForeignFilesAreNeitherListedNorRemoved) {
    fs::create_directories(chunk_folder());
    // Near misses of a chunk file name: a temporary file, an unrelated name, an extension in
    // capitals and a missing extension. They hold real picture bytes, so the name alone has to
    // rule them out.
    const std::vector<std::string> strangers = {".x7Qa2B.tmp", "notes.txt", chunk_name(sample_picture_id()) + ".BIN",
                                                chunk_name(sample_picture_id())};
    for (const std::string& name : strangers) write_file(chunk_folder() / name, sample_picture());
    // A folder of a chunk's name is no chunk file either.
    fs::create_directory(chunk_folder() / (chunk_name(sample_picture_id()) + ".png"));

    Journal journal = open_journal();
    EXPECT_THAT(journal.present, IsEmpty());
    ASSERT_THAT(write_journal(journal, sample_contents(), kNow), Succeeded());
    PackageContents empty = sample_contents();
    // With no chunks in the contents, both files from the write before must go while the strangers
    // stay.
    empty.chunks.clear();
    ASSERT_THAT(write_journal(journal, empty, kNow), Succeeded());
    std::set<std::string> left(strangers.begin(), strangers.end());
    left.insert(chunk_name(sample_picture_id()) + ".png");
    EXPECT_EQ(chunk_files(), left);
}

TEST_F(JournalWrite, NamesThatWouldLeaveTheJournalAreRefusedBeforeTheState) {
    PackageContents escaping = sample_contents();
    const Bytes bytes(40, 1);
    // The kind ends the chunk's file name, so a kind with slashes and dots could lead out of the
    // chunk folder.
    escaping.chunks[platform::blake3_digest(bytes)] = SharedChunk{"/../../x", std::make_shared<const Bytes>(bytes)};
    PackageContents bad_part = sample_contents();
    bad_part.parts["A"] = Value(1);
    const struct {
        const char* what;
        PackageContents contents;
        std::string error;
    } cases[] = {
        {"a chunk kind", escaping, "damaged: bad chunk kind /../../x"},
        {"a part name", bad_part, "damaged: bad part name A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Journal journal = open_journal();
        EXPECT_THAT(write_journal(journal, c.contents, kNow), FailsWith(c.error));
        // No write in this test succeeds, so a state file could come only from the refused one.
        EXPECT_FALSE(fs::exists(state_path()));
        EXPECT_FALSE(fs::exists(session_ / "x"));
    }
}

TEST_F(JournalWrite, FindsNoJournalWithoutASessionFolderOrWhenItsFolderCannotBeMade) {
    // Drops lines logged earlier in the process, so the next take holds just those of the call
    // under test.
    CapturedLog::instance().take();
    EXPECT_FALSE(find_journal(nullptr, 7));
    EXPECT_THAT(CapturedLog::instance().take(), IsEmpty());

    // A plain file in the folder's place makes creating the folder fail, which gives no journal
    // and one warning. The missing session folder above gives no journal without a warning.
    write_file(journal_folder(), Bytes{1});
    EXPECT_FALSE(find_journal(&session_.path(), 7));
    EXPECT_THAT(CapturedLog::instance().take(),
                ElementsAre(LogLine{platform::log::Level::Warn, "kinema_app::editor",
                                    "no autosave journal: Not a directory"}));
}

}  // namespace
