#pragma once
// What a tool call reads of the editor: the main window and the live editor, and a copy of
// the document in view taken when the call starts.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "bridge/tool_result.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"

namespace ai {

struct AppWindow {
    gui::WindowHandle window;
    editor::controller::EditorEntity editor;
};

// The main window and its editor; "The app's window is not open." ("failed") when either is
// missing.
tl::expected<AppWindow, bridge::ToolError> find_app_window(gui::App& app);

// "Nothing is open. Ask the user to open or start a kinema project." ("no_document").
bridge::ToolError no_document_error();

struct DocumentSnapshot {
    std::uint32_t document_id = 0;  // the document's session number
    std::string document_name;
    std::shared_ptr<const model::Project> project;  // the current step's state; shared, never changed
    const model::Composition* comp = nullptr;  // the composition in view, inside `project`
    double playhead = 0;  // seconds
    std::size_t missing_files = 0;
};

DocumentSnapshot take_snapshot(const editor::Editor& editor);

}  // namespace ai
