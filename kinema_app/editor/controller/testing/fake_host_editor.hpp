#pragma once
// An editor entity whose host is a recording fake.

#include <memory>

#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/controller/editor_entity.hpp"
#include "gui/app/app.hpp"

namespace editor::controller::testing {

inline EditorEntity make_fake_host_editor(gui::App& app) {
    return app.new_entity<Editor>([](gui::Context<Editor>&) {
        Editor e;
        e.host = std::make_unique<editor::testing::FakeEditorHost>();
        return e;
    });
}

}  // namespace editor::controller::testing
