/*
 * Opens the documents the app starts with, offers to recover journals, and runs menu actions. At
 * startup the launch paths come first, then the demo, then the recovery question. Its answer
 * arrives through a callback that reads or discards the journals, so the editor and host must
 * outlive the question.
 */
#include "editor/commands/document_flow.hpp"

#include <filesystem>
#include <string_view>
#include <utility>

#include "document/sessions/demo_document.hpp"
#include "document/sessions/opening.hpp"
#include "document/sessions/recover_journal.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/joined_names.hpp"
#include "platform/placeholders.hpp"
#include "shell/app_info.hpp"

namespace editor::commands {

namespace {

constexpr std::string_view kJournalSuffix = ".journal";

// The values are positions in the button list that start_up passes, so the two must change
// together. The third button has no value here and matches neither branch.
enum RecoverAnswer : std::size_t { kOpen = 0, kDiscard = 1 };

// A journal folder "N.journal" with a name before the suffix.
bool kept_a_journal(const shell::recovery::RecoveryEntry& entry) {
    const std::string name = entry.companion.filename().string();
    // "7.journal" passes, while a bare ".journal" or an empty companion path does not.
    return name.size() > kJournalSuffix.size() && name.ends_with(kJournalSuffix);
}

std::string document_names(const std::vector<shell::recovery::RecoveryEntry>& entries) {
    std::vector<std::string> names;
    for (const shell::recovery::RecoveryEntry& entry : entries) names.push_back(entry.info.name);
    return joined_names(names);
}

}  // namespace

void start_up(Editor& editor, EditorHost& host, std::span<const std::filesystem::path> launch_paths, bool demo,
              std::vector<shell::recovery::RecoveryEntry> entries) {
    open_paths(editor, host, launch_paths);
    if (demo) document::open_demo_project(editor.documents, host);
    std::erase_if(entries, [](const shell::recovery::RecoveryEntry& entry) { return !kept_a_journal(entry); });
    if (entries.empty()) return;
    // The names are read here because the callback below moves `entries` away.
    std::string detail = platform::fill_placeholders(
        shell::fill_app_placeholders(ui_text(model::UiRow::RecoverQuestion)), {{"name", document_names(entries)}});
    host.ask_in_window(
        std::string(ui_text(model::UiRow::RecoverTitle)), std::move(detail),
        {std::string(ui_text(model::UiRow::RecoverOpen)), std::string(ui_text(model::UiRow::RecoverDiscard)),
         std::string(ui_text(model::UiRow::RecoverLater))},
        [&editor, &host, entries = std::move(entries)](std::optional<std::size_t> answer) {
            // One answer covers the whole list; the third button or no answer neither opens nor
            // discards an entry.
            for (const shell::recovery::RecoveryEntry& entry : entries) {
                if (answer == kOpen) document::read_journal(editor.documents, host, entry);
                else if (answer == kDiscard) shell::recovery::discard_recovery(entry);
            }
        });
}

void run_menu_entry(Editor& editor, EditorHost& host, const EditorStep& action) {
    // Dropped first, so the action starts without an open text edit.
    editor.text_edit.reset();
    action(editor, host);
    host.notify();
}

}  // namespace editor::commands
