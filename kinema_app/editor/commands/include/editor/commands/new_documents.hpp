#pragma once
// New documents from the start screen: a guided task (a template and its checklist), a
// template, or an empty composition of a preset size. Each is added as the current
// document, without a file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/templates/template_kind.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/ui_rows.hpp"

namespace editor::commands {

// A step of a guided task's checklist.
struct GuideStep {
    std::string_view key;
    model::UiRow text;
};

// A guided task of the start screen; its id is also the id of the template it builds.
struct GuidedTask {
    std::string_view id;
    model::UiRow title;
    std::array<GuideStep, 4> steps;
    std::size_t step_count = 4;
};

// The guided tasks in the order the start screen lists them.
extern const std::array<GuidedTask, 6> kGuidedTasks;

// Opens guided task `task`'s template, starts its checklist unless guides are off and
// selects the template's text to change; nothing for an index past the list.
void start_guided_task(Editor& editor, EditorHost& host, std::size_t task);

// Opens template `kind`, named after it, and selects its text to change.
void new_from_template(Editor& editor, EditorHost& host, document::TemplateKind kind);

// Opens an empty project with one composition of size preset `preset` and the preferred length.
void new_from_size(Editor& editor, EditorHost& host, std::uint64_t preset);

}  // namespace editor::commands
