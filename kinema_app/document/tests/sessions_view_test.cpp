/*
 * Checks what happens to the view of a document when layers are selected, another composition is
 * shown or a tour moves on. The calls take the document list and a host; the tests then read the
 * session's selection, playhead and view revision, and the host's typing layer and tour steps. The
 * calls work on the current document, and adding one makes it current, so the order of adding and
 * calling matters.
 */
#include "document/sessions/session_view.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/sessions/session_time.hpp"
#include "model/text.hpp"
#include "sessions_fixtures.hpp"

namespace document::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SessionView : public SessionsFixture {
protected:
    // Composition 1 with layers 1 to 3, composition 2 with layer 4.
    void SetUp() override {
        model::Composition first = comp_at(1, {30, 1}, 10);
        first.layers = {fixtures::solid_layer(1), fixtures::solid_layer(2), fixtures::solid_layer(3)};
        model::Composition second = comp_at(2, {30, 1}, 10);
        second.layers = {fixtures::solid_layer(4)};
        add("a", project_of({first, second}));
    }
};

TEST_F(SessionView, SelectionKeepsTypingWhileTheTypedLayerStaysSelected) {
    host.typing = 2;
    // The order given is kept and the unknown id is dropped, so {2, 9, 1} becomes 2, 1 and the
    // focus is on 2, the first one left. Typing goes on because layer 2 is still selected.
    set_selection(documents, host, fixtures::layers({2, 9, 1}));
    EXPECT_THAT(selected_layer_ids(documents), ElementsAre(2u, 1u));  // 9 is not in view
    EXPECT_EQ(host.typing, 2u);
    ASSERT_TRUE(focused_layer(documents));
    EXPECT_EQ(focused_layer(documents)->id, 2u);

    // Layer 2 is no longer selected, so typing in it has to end.
    set_selection(documents, host, fixtures::layers({3}));
    EXPECT_FALSE(host.typing);
}

// The second selection equals the first, so two calls raise the view revision by one. Selecting
// does not edit the project, so the content revision stays at 1.
TEST_F(SessionView, SelectionRaisesTheViewRevisionOnlyWhenItChanges) {
    const std::uint64_t before = session(0).view_revision;
    set_selection(documents, host, fixtures::layers({1}));
    set_selection(documents, host, fixtures::layers({1}));
    EXPECT_EQ(session(0).view_revision, before + 1);
    EXPECT_EQ(session(0).content_revision, 1u);
}

TEST_F(SessionView, WithoutADocumentASelectionIsDroppedAndTypingEnds) {
    show_start_screen(documents, host);
    host.typing = 1;
    // There is no session to hold the selection, but the call must still end the typing.
    set_selection(documents, host, fixtures::layers({1}));
    EXPECT_THAT(current_selection(documents).layers, IsEmpty());
    EXPECT_FALSE(focused_layer(documents));
    EXPECT_FALSE(host.typing);
}

TEST_F(SessionView, ShowingTheCompositionInViewChangesNothing) {
    // A selection and a playhead away from zero are set first, since a wrong reset would not show
    // without them. The revision is read afterwards because selecting raises it.
    set_selection(documents, host, fixtures::layers({1}));
    set_playhead(documents, host, 2);
    const std::uint64_t revision = session(0).view_revision;
    view_comp(documents, host, 1);
    view_comp(documents, host, 7);  // no such composition
    EXPECT_EQ(session(0).playhead, 2.0);
    EXPECT_THAT(session(0).selection.layers, ElementsAre(1u));
    EXPECT_EQ(session(0).view_revision, revision);
}

TEST_F(SessionView, ShowingAnotherCompositionResetsItsView) {
    set_selection(documents, host, fixtures::layers({1}));
    set_playhead(documents, host, 2);
    session(0).timeline_fitted = true;
    documents.playback_started = host.clock;
    host.typing = 1;
    const std::uint64_t revision = session(0).view_revision;
    view_comp(documents, host, 2);

    const DocumentSession& s = session(0);
    EXPECT_EQ(s.comp_in_view, 2u);
    EXPECT_EQ(s.playhead, 0.0);
    EXPECT_EQ(s.selection, Selection{});
    // The new composition, playhead and selection together count as one change of the view.
    EXPECT_EQ(s.view_revision, revision + 1);
    // The newly shown composition gets its tab after the one already open.
    EXPECT_THAT(s.comp_tabs, ElementsAre(1u, 2u));
    EXPECT_FALSE(s.timeline_fitted);
    EXPECT_FALSE(documents.playback_started);
    EXPECT_FALSE(host.typing);
}

// Without a field no entry is written at all, which is a different case from an entry whose value
// is not text.
model::Layer text_layer(std::uint64_t id, std::optional<platform::json::Value> field) {
    model::Layer layer = fixtures::solid_layer(id);
    layer.content = model::TextLayer{};
    if (field) layer.extra.entries["template_field"] = *field;
    return layer;
}

TEST_F(SessionView, TheTemplateFieldIsTheLastTextLayerWithATextField) {
    model::Composition comp = comp_at(1, {30, 1}, 10);
    model::Layer solid_with_field = fixtures::solid_layer(4);
    solid_with_field.extra.entries["template_field"] = "title";
    // Layers 1 and 2 both qualify and the later one wins. Layer 3 has no field, layer 4 is not a
    // text layer, and layer 5 holds a number, so none of these may take the place of layer 2.
    comp.layers = {text_layer(1, "title"), text_layer(2, "subtitle"), text_layer(3, std::nullopt), solid_with_field,
                   text_layer(5, platform::json::Value(7))};
    add("t", project_of({comp}));
    select_template_field(documents, host);
    EXPECT_THAT(selected_layer_ids(documents), ElementsAre(2u));
}

TEST_F(SessionView, TourStepsGoToTheTourOfTheDocumentsTemplate) {
    // ElementsAre below allows exactly two steps, so this call must reach the host with nothing.
    advance_tour(documents, host, "move");  // built by no template
    add_document(documents, host, session_of(project_of({comp_at(1, {30, 1}, 10)})), 1);
    advance_tour(documents, host, "text");
    add_document(documents, host, session_of(project_of({comp_at(1, {30, 1}, 10)})), 5);
    advance_tour(documents, host, "play");
    using Step = std::pair<std::string, std::string>;
    EXPECT_THAT(host.tour_steps, ElementsAre(Step{"kinema-lower-third", "text"}, Step{"kinema-lottie", "play"}));
}

}  // namespace
}  // namespace document::testing
