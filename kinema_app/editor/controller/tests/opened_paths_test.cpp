/*
 * Checks how paths handed to the application reach the editor. Batches go into a sender, wait for
 * the app's loop, and pump_opened_paths then opens them in the editor path by path. The pump knows
 * the window by handle and the editor weakly, so either can go while the sender is still in use.
 * Nothing arrives until the loop turns, so tests call deliver before they look.
 */
#include "editor/controller/opened_paths.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"

namespace editor::controller {
namespace {

using namespace std::chrono_literals;
using editor::testing::FakeEditorHost;

// An editor with documents open from /p/a.bkinema and /p/b.bkinema, the second current:
// opening either path again makes it current.
class OpenedPathsTest : public gui::testing::GuiTest {
protected:
    OpenedPathsTest() {
        main = open([](gui::Window&, gui::Context<gui::testing::Sketch>&) { return gui::div().size_full(); }).handle();
        editor = app.new_entity<Editor>([&](gui::Context<Editor>&) {
            // Filled in by hand instead of through make_editor, so no frame pump is started here.
            Editor e;
            auto fake = std::make_unique<FakeEditorHost>();
            // Taken before the move below, which leaves `fake` empty.
            host = fake.get();
            e.host = std::move(fake);
            for (const char* path : {"/p/a.bkinema", "/p/b.bkinema"}) {
                document::DocumentSession session =
                    document::new_document_session(std::make_shared<const model::Project>());
                // The path is what lets a session be found again; no file of that name is needed.
                session.path = path;
                document::add_document(e.documents, *host, std::move(session), 255);
            }
            return e;
        });
        auto [sender, receiver] = OpenedPaths::make(app);
        send = std::make_unique<OpenedPaths::Sender>(std::move(sender));
        pump_opened_paths(std::move(receiver), editor->downgrade(), main);
    }
    // An index in the order of adding: 0 is /p/a.bkinema, and 1 is /p/b.bkinema, where each test
    // starts.
    std::optional<std::size_t> current() { return app.read(*editor).documents.current; }
    // Lets what was sent arrive.
    void deliver() {
        (void)app.run_until([] { return false; }, 50ms);
    }

    gui::WindowHandle main;
    std::optional<EditorEntity> editor;
    FakeEditorHost* host = nullptr;
    std::unique_ptr<OpenedPaths::Sender> send;
};

TEST_F(OpenedPathsTest, OpensEachBatchInOrderPathByPath) {
    // The last path decides: b is current already and then a takes over, while the reverse order
    // would end at 1.
    send->send({"/p/b.bkinema", "/p/a.bkinema"});
    deliver();
    EXPECT_EQ(current(), 0u);
    // Three batches wait together: the first selects 0, the empty one changes nothing, and the
    // unsupported file in the third only raises a toast, so the path after it still selects 1.
    send->send({"/p/a.bkinema"});
    send->send({});
    send->send({"/nowhere/c.txt", "/p/b.bkinema"});
    deliver();
    EXPECT_EQ(current(), 1u);
    EXPECT_EQ(host->toasts(), std::vector<std::string>{"This kind of file cannot be opened here."});
}

TEST_F(OpenedPathsTest, DropsBatchesWhileTheEditorOrTheWindowIsGone) {
    // The editor is still alive here, so an unchanged current document shows that the missing
    // window alone is enough to drop a batch.
    app.close_window(main);
    send->send({"/p/a.bkinema"});
    deliver();
    EXPECT_EQ(current(), 1u);
    // From here on neither current() nor `host` may be used, as both lead into the released
    // editor.
    editor.reset();
    send->send({"/p/a.bkinema"});
    deliver();  // nothing to open it in, and nothing fails
}

}  // namespace
}  // namespace editor::controller
