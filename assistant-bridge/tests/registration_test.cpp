/*
 * Checks how the program's entry is added to, found in and removed from the assistants'
 * configuration files, on real files in a temporary folder. The fixture points the environment
 * there before it asks for the folders, and the tests then put a file in some state, call the
 * registration functions and compare status, content, permissions and backup. Tests that apply to
 * both assistants run once for each kind. The later tests make writes and reads fail and check
 * that the user's file keeps its content.
 */
#include "bridge/registration.hpp"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "scoped_env.hpp"

namespace bridge {
namespace {

namespace fs = std::filesystem;
using platform::testing::FailsWith;
using platform::testing::ScopedEnv;
using platform::testing::Succeeded;
using platform::testing::text_of;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

fs::perms mode_of(const fs::path& path) { return fs::status(path).permissions(); }

// The assistants' folders in a temporary folder: HOME, XDG_CONFIG_HOME and CODEX_HOME point
// there, and the program's executable lies in its "bin".
class RegistrationFiles : public ::testing::Test {
protected:
    // The order matters: mkdtemp fills in the X's of the array in place, the variables need the
    // resulting root, and assistant_config_dirs() reads those variables, so it comes last. The
    // executable has to exist for a link to it to be resolved.
    void SetUp() override {
        char pattern[] = "/tmp/bridge-registration-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        home_ = std::make_unique<ScopedEnv>("HOME", (root_ / "home").c_str());
        config_ = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", (root_ / "config").c_str());
        codex_ = std::make_unique<ScopedEnv>("CODEX_HOME", (root_ / "codex").c_str());
        write(root_ / "bin" / "brisa-kinema", "#!\n");
        entry_ = {"brisa-kinema", root_ / "bin" / "brisa-kinema"};
        folders_ = *assistant_config_dirs();
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path file_of(AssistantKind kind) const { return config_file_candidates(kind, folders_).front(); }
    // The text that names `command` as the entry's, in the kind's own format.
    static std::string naming(AssistantKind kind, const std::string& command) {
        // The command goes in without escaping, so it must hold no quote or backslash.
        if (kind == AssistantKind::Codex) return "[mcp_servers.brisa-kinema]\ncommand = \"" + command + "\"\n";
        return R"({"mcpServers": {"brisa-kinema": {"command": ")" + command + R"("}}})";
    }

    fs::path root_;
    // Held by pointer because their values depend on root_, which is known only once SetUp has
    // run.
    std::unique_ptr<ScopedEnv> home_, config_, codex_;
    ServerEntry entry_;
    // Read once in SetUp, so file_of() keeps giving the temporary files even after a test has
    // changed the variables.
    AssistantFolders folders_;
};

TEST_F(RegistrationFiles, FoldersFollowTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* codex;
        fs::path config_home;
        fs::path codex_home;
    };
    const fs::path home = root_ / "home";
    // nullptr leaves the variable unset. Unset, empty and relative values all fall back to the
    // folder under HOME; an absolute path is taken as it is, even when nothing exists there.
    const Case cases[] = {
        {nullptr, nullptr, home / ".config", home / ".codex"},
        {"", "", home / ".config", home / ".codex"},
        {"relative/config", "relative/codex", home / ".config", home / ".codex"},
        {"/elsewhere/config", "/missing/codex", "/elsewhere/config", "/missing/codex"},
    };
    for (const Case& c : cases) {
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        const ScopedEnv codex("CODEX_HOME", c.codex);
        EXPECT_EQ(assistant_config_dirs(), (AssistantFolders{c.config_home, c.codex_home}))
            << (c.codex ? c.codex : "unset");
    }
    EXPECT_EQ(file_of(AssistantKind::ClaudeDesktop), root_ / "config/Claude/claude_desktop_config.json");
    EXPECT_EQ(file_of(AssistantKind::Codex), root_ / "codex/config.toml");
}

TEST_F(RegistrationFiles, StatusTellsWhatTheFileSays) {
    fs::create_directories(root_ / "links");
    // links/bin/brisa-kinema and bin/brisa-kinema are different texts for one file, so comparing
    // the commands as strings would wrongly report the linked one as elsewhere.
    fs::create_directory_symlink(root_ / "bin", root_ / "links" / "bin");
    const std::string exe = entry_.command.string();
    const std::string linked = (root_ / "links/bin/brisa-kinema").string();
    struct Case {
        const char* name;
        AssistantKind kind;
        std::optional<std::string> text;  // none: no file
        bool folder;
        RegistrationStatus::Value expected;
        std::string detail;
    };
    using K = AssistantKind;
    using S = RegistrationStatus;
    // A missing folder means NotFound, but a folder without the file only NotSetUp. An entry whose
    // command is not text also counts as NotSetUp, not as unreadable. For SetUpElsewhere the
    // detail is the command just as the file has it, so "../brisa-kinema" stays relative.
    const Case cases[] = {
        {"no folder", K::Codex, std::nullopt, false, S::NotFound, ""},
        {"no folder", K::ClaudeDesktop, std::nullopt, false, S::NotFound, ""},
        {"no file", K::Codex, std::nullopt, true, S::NotSetUp, ""},
        {"other server", K::ClaudeDesktop, R"({"mcpServers": {"other": {"command": "/x"}}})", true, S::NotSetUp, ""},
        {"command no text", K::Codex, "[mcp_servers.brisa-kinema]\ncommand = 3\n", true, S::NotSetUp, ""},
        {"this one", K::Codex, naming(K::Codex, exe), true, S::SetUp, ""},
        {"this one by a link", K::ClaudeDesktop, naming(K::ClaudeDesktop, linked), true, S::SetUp, ""},
        {"elsewhere", K::Codex, naming(K::Codex, "/other/brisa-kinema"), true, S::SetUpElsewhere,
         "/other/brisa-kinema"},
        {"elsewhere", K::ClaudeDesktop, naming(K::ClaudeDesktop, "../brisa-kinema"), true, S::SetUpElsewhere,
         "../brisa-kinema"},
        {"bad servers", K::ClaudeDesktop, R"({"mcpServers": []})", true, S::Unreadable,
         file_of(K::ClaudeDesktop).string() + ": \"mcpServers\" is not an object"},
        {"bad bytes", K::Codex, "a = \"\xff\"\n", true, S::Unreadable,
         file_of(K::Codex).string() + ": stream did not contain valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share two folders, so each one starts by removing what the case before it
        // left.
        fs::remove_all(file_of(c.kind).parent_path());
        if (c.folder) fs::create_directories(file_of(c.kind).parent_path());
        if (c.text) write(file_of(c.kind), *c.text);
        EXPECT_EQ(registration_status(c.kind, folders_, entry_), (RegistrationStatus{c.expected, c.detail}));
    }
}

TEST_F(RegistrationFiles, UnparsableTomlIsUnreadable) {
    write(file_of(AssistantKind::Codex), "model = \n");
    const RegistrationStatus status = registration_status(AssistantKind::Codex, folders_, entry_);
    EXPECT_EQ(status.value, RegistrationStatus::Unreadable);
    EXPECT_THAT(status.detail, StartsWith(file_of(AssistantKind::Codex).string() + ": not valid TOML settings ("));
}

class EachAssistant : public RegistrationFiles, public ::testing::WithParamInterface<AssistantKind> {};

TEST_P(EachAssistant, RegisterRemoveAndStatus) {
    const AssistantKind kind = GetParam();
    const fs::path file = file_of(kind);
    // No file existed, so the update names no backup, and the new file is readable and writable by
    // its owner alone.
    const auto added = register_with_assistant(kind, folders_, entry_);
    ASSERT_THAT(added, Succeeded());
    EXPECT_THAT(*added, ElementsAre(FileUpdate{file, std::nullopt}));
    EXPECT_EQ(mode_of(file), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(registration_status(kind, folders_, entry_), (RegistrationStatus{RegistrationStatus::SetUp, {}}));
    const std::string first = text_of(file);

    // Registering again gives the same bytes, with no second entry, yet still saves the file as it
    // was before. From here on the update names a backup.
    const auto again = register_with_assistant(kind, folders_, entry_);
    ASSERT_THAT(again, Succeeded());
    const fs::path backup = file.string() + ".brisa-kinema.bak";
    EXPECT_THAT(*again, ElementsAre(FileUpdate{file, backup}));
    EXPECT_EQ(text_of(file), first);
    EXPECT_EQ(text_of(backup), first);

    const auto removed = unregister_from_assistant(kind, folders_, entry_.name);
    ASSERT_THAT(removed, Succeeded());
    EXPECT_THAT(*removed, ElementsAre(FileUpdate{file, backup}));
    EXPECT_EQ(registration_status(kind, folders_, entry_), (RegistrationStatus{RegistrationStatus::NotSetUp, {}}));
    EXPECT_THAT(text_of(file), ::testing::Not(HasSubstr("brisa-kinema")));
    EXPECT_EQ(text_of(backup), first);
}

TEST_P(EachAssistant, UpdateFromElsewhereKeepsTheUsersFileInTheBackup) {
    const AssistantKind kind = GetParam();
    const fs::path file = file_of(kind);
    const std::string users = naming(kind, "/old/brisa-kinema");
    write(file, users);
    // Set explicitly because the mode of a newly written file depends on the umask. It also
    // differs from the 0600 given to new files, so a replacement that forgot to copy the mode
    // would show.
    fs::permissions(file, fs::perms(0644));
    ASSERT_EQ(registration_status(kind, folders_, entry_).value, RegistrationStatus::SetUpElsewhere);

    ASSERT_THAT(register_with_assistant(kind, folders_, entry_), Succeeded());
    EXPECT_EQ(registration_status(kind, folders_, entry_).value, RegistrationStatus::SetUp);
    EXPECT_THAT(text_of(file), HasSubstr(entry_.command.string()));
    EXPECT_EQ(mode_of(file), fs::perms(0644));
    const fs::path backup = file.string() + ".brisa-kinema.bak";
    EXPECT_EQ(text_of(backup), users);
    EXPECT_EQ(mode_of(backup), fs::perms(0644));
    // For Codex this is ".config.toml.brisa-kinema.tmp", beside the file; it must be gone after a
    // successful update.
    EXPECT_FALSE(fs::exists(file.parent_path() / ("." + file.filename().string() + ".brisa-kinema.tmp")));
}

TEST_P(EachAssistant, AnExistingBackupIsKept) {
    const AssistantKind kind = GetParam();
    const fs::path file = file_of(kind);
    const fs::path backup = file.string() + ".brisa-kinema.bak";
    write(file, naming(kind, "/old/brisa-kinema"));
    write(backup, "the user's own file");
    const auto added = register_with_assistant(kind, folders_, entry_);
    ASSERT_THAT(added, Succeeded());
    // The update still names the backup, though this call did not write it: the older copy wins,
    // so repeated updates cannot replace the user's first file with a later one.
    EXPECT_THAT(*added, ElementsAre(FileUpdate{file, backup}));
    EXPECT_EQ(text_of(backup), "the user's own file");
}

TEST_P(EachAssistant, RemovalWithoutAFileTouchesNothing) {
    const AssistantKind kind = GetParam();
    const auto removed = unregister_from_assistant(kind, folders_, entry_.name);
    ASSERT_THAT(removed, Succeeded());
    EXPECT_TRUE(removed->empty());
    EXPECT_FALSE(fs::exists(file_of(kind).parent_path()));

    fs::create_directories(file_of(kind));  // a folder where the file would be
    // A folder in the file's place counts as nothing to remove, so the call succeeds and leaves it
    // there, although read_config_text() reports a folder as an error.
    ASSERT_THAT(unregister_from_assistant(kind, folders_, entry_.name), Succeeded());
    EXPECT_TRUE(fs::is_empty(file_of(kind).parent_path() / file_of(kind).filename()));
}

TEST_P(EachAssistant, AFileReachedThroughALinkStaysALink) {
    const AssistantKind kind = GetParam();
    const fs::path file = file_of(kind);
    const fs::path target = root_ / "dotfiles" / file.filename();
    write(target, naming(kind, "/old/brisa-kinema"));
    fs::create_directories(file.parent_path());
    fs::create_symlink(target, file);

    // Renaming a new file over the link's own path would replace the link and leave the target
    // stale. The link is therefore followed first: the update names the target, and the backup
    // lies beside the target, not beside the link.
    const auto added = register_with_assistant(kind, folders_, entry_);
    ASSERT_THAT(added, Succeeded());
    const fs::path backup = target.string() + ".brisa-kinema.bak";
    EXPECT_THAT(*added, ElementsAre(FileUpdate{target, backup}));
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_THAT(text_of(target), HasSubstr(entry_.command.string()));
    EXPECT_TRUE(fs::exists(backup));
}

// Test names must be unique within the suite. Any kind but Codex is called "Claude", so a third
// kind needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(Kinds, EachAssistant, ::testing::Values(AssistantKind::ClaudeDesktop, AssistantKind::Codex),
                         [](const auto& test) { return test.param == AssistantKind::Codex ? "Codex" : "Claude"; });

// Runs `body` with files limited to `bytes`, the signal of a longer write ignored.
template <class Body>
void with_file_size_limit(rlim_t bytes, Body body) {
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that the
    // code under test can report.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one is kept from the copy, since an unprivileged
    // process could not raise it again afterwards.
    rlimit limited = old;
    limited.rlim_cur = bytes;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    body();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
}

TEST_F(RegistrationFiles, AFailedWriteLeavesTheFileAsItWas) {
    const fs::path file = file_of(AssistantKind::Codex);
    const fs::path temporary = file.parent_path() / ".config.toml.brisa-kinema.tmp";
    const std::string users = "# mine\n";
    write(file, users);

    // The temporary name is taken by a folder that cannot be removed.
    write(temporary / "keep", "");
    // The folder holds a file, so a plain removal of a leftover temporary fails too, and the error
    // names the user's file, not the temporary one.
    EXPECT_THAT(register_with_assistant(AssistantKind::Codex, folders_, entry_),
                FailsWith(file.string() + ": File exists (os error 17)"));
    EXPECT_EQ(text_of(file), users);
    fs::remove_all(temporary);

    // The command's path alone is 48 bytes, so the new text cannot fit in 32, while a copy of the
    // 7 bytes in the user's file would. The write breaks off partway, and the half-written
    // temporary must be removed.
    with_file_size_limit(32, [&] {
        EXPECT_THAT(register_with_assistant(AssistantKind::Codex, folders_, entry_),
                    FailsWith(file.string() + ": File too large (os error 27)"));
    });
    EXPECT_EQ(text_of(file), users);
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(RegistrationFiles, ReadingRefusesLargeFilesAndBadBytes) {
    const fs::path file = root_ / "config.toml";
    struct Case {
        std::string content;
        std::optional<std::string> error;  // none: read whole
    };
    // The limit is inclusive: a file of exactly kConfigFileLimit bytes is read whole and one more
    // byte is refused. \xc3 opens a two-byte UTF-8 sequence that the end of the file cuts short.
    const Case cases[] = {
        {std::string(kConfigFileLimit, '#'), std::nullopt},
        {std::string(kConfigFileLimit + 1, '#'), file.string() + ": the file is too large"},
        {"a\xc3", file.string() + ": stream did not contain valid UTF-8"},
    };
    for (const Case& c : cases) {
        write(file, c.content);
        const auto read = read_config_text(file);
        if (c.error) {
            EXPECT_THAT(read, FailsWith(*c.error));
        } else {
            ASSERT_THAT(read, Succeeded());
            EXPECT_EQ(read->value_or("").size(), c.content.size());
        }
    }
    // A missing file is a success holding an empty optional, which lets callers tell "no file yet"
    // from a file they could not read.
    EXPECT_THAT(read_config_text(root_ / "missing"), ::testing::Optional(std::optional<std::string>()));
    EXPECT_THAT(read_config_text(root_), FailsWith(root_.string() + ": Is a directory (os error 21)"));
}

}  // namespace
}  // namespace bridge
