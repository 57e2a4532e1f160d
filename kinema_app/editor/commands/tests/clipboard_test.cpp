// Copy and Paste: keys onto the selected layers, layers with what they draw from, within a
// document and between two.

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "command_feedback.hpp"
#include "editor/commands/clipboard.hpp"
#include "editor/commands/edit_frame.hpp"
#include "key_test_layers.hpp"

namespace editor::commands {
namespace {

using testing::case_name;
using testing::comp;
using testing::direct_toast;
using testing::Feedback;
using testing::feedback_of;
using testing::frame_refusal;
using testing::layer_of;
using testing::locked;
using testing::named;
using testing::project_of;

// The parent is stored as an id within the layer's own composition and is not checked here, so a
// child may be built before its parent.
model::Layer child_of(model::Layer layer, std::uint64_t parent) {
    layer.parent = parent;
    return layer;
}

// Any kind other than Image gets the video type, so the helper suits only images and videos.
model::Asset file(std::uint64_t id, model::AssetKind kind, std::string name) {
    model::Asset asset;
    asset.id = id;
    asset.name = std::move(name);
    asset.kind = kind;
    asset.embedded = model::Embedded{kind == model::AssetKind::Image ? "image/png" : "video/mp4"};
    return asset;
}

// Layers keep the order given, which is also the order in which they are later described.
model::Composition comp_named(std::uint64_t id, std::string name, std::vector<model::Layer> layers) {
    model::Composition c = comp(id);
    c.name = std::move(name);
    for (model::Layer& layer : layers) c.layers.push_back(std::move(layer));
    return c;
}

// Composition 1 holds a keyed base with a child and a matted layer, two layers showing
// composition 2 (which shows a picture and composition 3) and a picture; composition 4
// holds one solid.
model::Project source_project() {
    model::Layer child = named(child_of(solid_layer(2), 1), "Child");
    model::Layer matted = named(solid_layer(3), "Matted");
    // The matte refers to layer 1, as the child's parent does, so one copied base has two kinds of
    // link to follow.
    matted.matte = model::Matte{1, model::MatteMode::Luma};
    // Layer ids start again at 1 in every composition, so an id means something only together with
    // its composition. Layers 4 and 5 both show composition 2, so that bringing it along twice
    // would be noticed.
    model::Project p = project_of({
        comp_named(1, "Main",
                   {named(fading_layer(1, {{0, 0}, {2, 1}}), "Base"), child, matted,
                    named(layer_of(4, model::content::Precomp{2}), "Nest"),
                    named(layer_of(5, model::content::Precomp{2}), "Nest again"),
                    named(layer_of(6, model::content::Image{7}), "Pic")}),
        comp_named(2, "Inner",
                   {named(child_of(layer_of(1, model::content::Image{8}), 2), "Inner pic"),
                    named(layer_of(2, model::content::Precomp{3}), "Deeper")}),
        comp_named(3, "Deep", {named(layer_of(1, model::content::Video{9}), "Clip")}),
        comp_named(4, "Other", {named(solid_layer(1), "Other solid")}),
    });
    // File 10 is used by no layer. If a paste brought it along, the number of added files would be
    // one too high.
    p.assets = {file(7, model::AssetKind::Image, "a.png"), file(8, model::AssetKind::Image, "b.png"),
                file(9, model::AssetKind::Video, "c.mp4"), file(10, model::AssetKind::Image, "unused.png")};
    return p;
}

// Ids that collide with the source's: a reference not renumbered shows the wrong name.
model::Project target_project() {
    // Compositions 1 and 2 and file 7 exist here as well. A pasted layer still pointing at
    // composition 2 would be described as showing "B inner" instead of "Inner".
    model::Project p = project_of({comp_named(1, "B main", {named(solid_layer(1), "B base")}),
                                   comp_named(2, "B inner", {named(solid_layer(1), "B inner solid")})});
    p.assets = {file(7, model::AssetKind::Image, "b-own.png")};
    return p;
}

// position_of answers the size of the list for an unknown id, which becomes null here.
const model::Composition* find_comp(const model::Project& p, std::uint64_t id) {
    const std::size_t c = model::position_of(p.comps, id);
    return c == p.comps.size() ? nullptr : &p.comps[c];
}

// What a layer draws from, by name: parent, matte, file and nested compositions to any
// depth; "?" for a reference that names nothing. Layers of `c` whose ids are `marked`
// are named with a trailing "'".
std::string drawn(const model::Project& p, const model::Composition& c, const model::Layer& layer,
                  const std::vector<std::uint64_t>& marked = {}) {
    // Looks only in `c`, because parents and mattes are ids within one composition. Files and
    // nested compositions are looked up in the project instead.
    const auto layer_name = [&](std::uint64_t id) {
        const std::size_t l = model::position_of(c.layers, id);
        if (l == c.layers.size()) return std::string("?");
        // The mark separates a copy from its original, which has the same name after a paste at
        // home: "Base'" is the pasted layer, "Base" the old one.
        const bool mark = std::find(marked.begin(), marked.end(), id) != marked.end();
        return c.layers[l].name + (mark ? "'" : "");
    };
    // A missing file gives " file=?", so a lost reference appears in the comparison instead of
    // reading past the list.
    const auto file_name = [&](std::uint64_t id) {
        const std::size_t a = model::position_of(p.assets, id);
        return " file=" + (a == p.assets.size() ? std::string("?") : p.assets[a].name);
    };
    std::string out = layer.name;
    if (layer.parent) out += " parent=" + layer_name(*layer.parent);
    if (layer.matte) out += " matte=" + layer_name(layer.matte->layer);
    if (const auto* image = std::get_if<model::content::Image>(&layer.content)) out += file_name(image->asset);
    if (const auto* video = std::get_if<model::content::Video>(&layer.content)) out += file_name(video->asset);
    if (const auto* nested = std::get_if<model::content::Precomp>(&layer.content)) {
        const model::Composition* shown = find_comp(p, nested->comp);
        // Returns early because there are no layers to list for a composition that is not there.
        if (!shown) return out + " shows ?";
        // The nested layers are described within the composition shown, without marks, since the
        // marked ids belong to the outer one. The recursion ends only if no composition contains
        // itself, directly or deeper.
        out += " shows " + shown->name + "{";
        for (std::size_t i = 0; i < shown->layers.size(); ++i)
            out += (i ? ", " : "") + drawn(p, *shown, shown->layers[i]);
        out += "}";
    }
    return out;
}

// Drives copy and paste through the session's selection, as the commands read it, and describes
// the result by names so that renumbered ids do not matter.
struct ClipboardTest : testing::EditorFixture {
    // The ids are taken by value so that a caller can pass session().selection.layers, the very
    // list that gets replaced.
    void copy_layers(std::vector<std::uint64_t> ids) {
        select(std::move(ids));
        copy_to_clipboard(editor, host);
    }
    // Starts from an empty selection, so no layers stay selected beside the keys. A test that
    // wants both adds the layers afterwards.
    void select_keys(std::vector<document::SelectedKey> keys) {
        session().selection = document::Selection{};
        session().selection.keys = std::move(keys);
    }
    void paste() { paste_from_clipboard(editor, host); }
    // One step that changes the current document's project.
    template <class F>
    void edit(F change) {
        // The change is made on the copy that run_edit hands over, and returning a selection
        // rather than a refusal lets it be committed. It therefore counts as a step of its own.
        run_edit(editor, host, "Edit", [&](model::Project& copy, const document::DocumentSession&) -> Change {
            change(copy);
            return document::Selection{};
        });
    }
    // The layers the last paste selected, described; links to them are marked.
    std::vector<std::string> pasted() {
        // Relies on a paste of layers leaving exactly the new layers selected, and on the
        // composition they went into still being in view.
        const std::vector<std::uint64_t>& ids = session().selection.layers;
        std::vector<std::string> out;
        for (const std::uint64_t id : ids) out.push_back(drawn(project(), comp_in_view(), layer(id), ids));
        return out;
    }
};

// Where copied layers are pasted.
enum class Target { SameComp, OtherComp, OtherDocument, ClosedSource, InnerReplacedAtHome, FileRenamedAtHome };

// One copy and paste: what is copied from composition 1 of source_project, where it goes, and what
// must arrive.
struct RoundTrip {
    std::string name;
    std::vector<std::uint64_t> copied;
    Target target;
    std::vector<std::string> pasted;  // described, in paste order
    // Counts only what the paste itself adds, as the counts it is measured against are read just
    // before pasting.
    std::size_t comps_added;
    std::size_t assets_added;
};

// The description of a layer showing composition 2, without the layer's own name. It contains two
// compositions, Inner and Deep, and two files, b.png and c.mp4; the counts in the table follow
// from that.
const std::string kNest = "shows Inner{Inner pic parent=Deeper file=b.png, Deeper shows Deep{Clip file=c.mp4}}";

struct LayerRoundTripTest : ClipboardTest, ::testing::WithParamInterface<RoundTrip> {};

// The copy is made before the target is prepared, so what is pasted must be what the layers drew
// from at the time of copying.
TEST_P(LayerRoundTripTest, PastedLayersDrawFromWhatTheCopiesDid) {
    const RoundTrip& c = GetParam();
    open(source_project());
    copy_layers(c.copied);
    switch (c.target) {
        case Target::SameComp: break;
        case Target::OtherComp: session().comp_in_view = 4; break;
        case Target::OtherDocument: open(target_project()); break;
        case Target::ClosedSource:
            open(target_project());
            // The source was opened first and has index 0. Once it is closed, the paste can rely
            // only on what the clipboard kept.
            document::close_document(editor.documents, host, 0);
            break;
        case Target::InnerReplacedAtHome:
            edit([](model::Project& p) {
                // Index 1 is composition 2, the one the nest shows. It is renamed and emptied
                // after the copy, so sharing it would give "New inner{}" in the description.
                model::Composition& inner = model::mut(p.comps, 1);
                inner.name = "New inner";
                inner.layers = model::Layers{};
            });
            break;
        case Target::FileRenamedAtHome:
            // The first file is 7, the picture of layer 6. The pasted layer must still draw from
            // "a.png".
            edit([](model::Project& p) { p.assets.front().name = "renamed.png"; });
            break;
    }
    // Read after the switch, because two of the targets commit a step of their own and others
    // change the current document.
    const std::size_t before = steps();
    const std::size_t comps = project().comps.size();
    const std::size_t assets = project().assets.size();
    // The next free layer id has to be read before the paste uses it up.
    const std::uint64_t first = model::next_id(comp_in_view().layers);
    paste();
    EXPECT_EQ(steps() - before, 1u);
    EXPECT_EQ(last_label(), "Paste");
    EXPECT_EQ(pasted(), c.pasted);
    std::vector<std::uint64_t> ids;
    // New layers get consecutive ids in paste order. Composition 1 has layers 1 to 6, so three
    // layers pasted there become 7, 8 and 9.
    for (std::size_t i = 0; i < c.pasted.size(); ++i) ids.push_back(first + i);
    EXPECT_EQ(session().selection.layers, ids);
    EXPECT_EQ(project().comps.size() - comps, c.comps_added);
    EXPECT_EQ(project().assets.size() - assets, c.assets_added);
    // Keys travel with their layer.
    if (c.copied.front() == 1) {
        // Layer 1 is the keyed base. When it heads the copied list its copy is the first one
        // pasted, so it has the id `first` and must still have its keys at 0 and 2 s.
        EXPECT_EQ(key_times(opacity_keys(layer(first))), (std::vector<double>{0, 2}));
    }
}

// A link survives only if its target is copied too; otherwise it is dropped, even at home where
// the target still exists. Elsewhere the nest adds 2 compositions and 2 files, and the picture a
// third file; showing the nest twice adds nothing more. At home unchanged sources are shared, so 0
// and 0, but a changed Inner brings the whole nest again, with 2 and 2.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, LayerRoundTripTest,
    ::testing::Values(
        RoundTrip{"LinksInsideFollowTheCopies",
                  {1, 2, 3},
                  Target::OtherDocument,
                  {"Base", "Child parent=Base'", "Matted matte=Base'"},
                  0,
                  0},
        RoundTrip{"LinksInsideFollowTheCopiesAtHome",
                  {1, 2, 3},
                  Target::SameComp,
                  {"Base", "Child parent=Base'", "Matted matte=Base'"},
                  0,
                  0},
        RoundTrip{"LinksOutsideAreDroppedAtHome", {2, 3}, Target::SameComp, {"Child", "Matted"}, 0, 0},
        RoundTrip{"LinksOutsideAreDroppedInAnotherComposition", {2, 3}, Target::OtherComp, {"Child", "Matted"}, 0, 0},
        RoundTrip{"LinksOutsideAreDroppedInAnotherDocument", {2, 3}, Target::OtherDocument, {"Child", "Matted"}, 0, 0},
        RoundTrip{"NestedCompositionsAndFilesComeAlongOnce",
                  {4, 5, 6},
                  Target::OtherDocument,
                  {"Nest " + kNest, "Nest again " + kNest, "Pic file=a.png"},
                  2,
                  3},
        RoundTrip{"TheSourceMayBeClosedMeanwhile", {4}, Target::ClosedSource, {"Nest " + kNest}, 2, 2},
        RoundTrip{"AtHomeTheSourcesAreShared", {4, 6}, Target::OtherComp, {"Nest " + kNest, "Pic file=a.png"}, 0, 0},
        RoundTrip{"AtHomeAChangedCompositionIsBroughtAgain", {4}, Target::InnerReplacedAtHome, {"Nest " + kNest}, 2, 2},
        RoundTrip{"AtHomeAChangedFileIsBroughtAgain", {6}, Target::FileRenamedAtHome, {"Pic file=a.png"}, 0, 1}),
    case_name<RoundTrip>);

// The second copy is taken from layers that were themselves pasted, so the references must survive
// being renumbered twice.
TEST_F(ClipboardTest, ARoundTripBackAndForthKeepsWhatTheLayersDraw) {
    open(source_project());
    copy_layers({4, 6});
    open(target_project());
    paste();
    // The layers just pasted are still selected, so copying the selection picks up the copies, not
    // the other document's own layer.
    copy_layers(session().selection.layers);
    // Index 0 is the source document. From here on, session() and project() speak of it again.
    document::activate_document(editor.documents, host, 0);
    session().comp_in_view = 4;
    // Ids from these two upwards can only belong to what the coming paste adds.
    const std::uint64_t next_comp = model::next_id(project().comps);
    const std::uint64_t next_file = model::next_id(project().assets);
    paste();
    EXPECT_EQ(pasted(), (std::vector<std::string>{"Nest " + kNest, "Pic file=a.png"}));
    // Copied from the other document, so the compositions and files are new copies.
    EXPECT_EQ(project().comps.size(), 6u);
    // The source had 4 compositions and 4 files. The nest adds 2 of each and the picture one more
    // file, which gives 6 and 7.
    EXPECT_EQ(project().assets.size(), 7u);
    const std::vector<std::uint64_t>& ids = session().selection.layers;
    // An assertion, because the two lines after it index the list.
    ASSERT_EQ(ids.size(), 2u);
    // The names alone cannot tell a new copy from the source's own composition 2, as both are
    // called Inner. The id can.
    EXPECT_GE(std::get<model::content::Precomp>(layer(ids[0]).content).comp, next_comp);
    EXPECT_GE(std::get<model::content::Image>(layer(ids[1]).content).asset, next_file);
}

// Pasting does not use up the clipboard: the second paste works without another copy, and takes
// new ids instead of repeating 7 and 8.
TEST_F(ClipboardTest, PastingTwiceAtHomeGivesTwoSetsOfFreshIds) {
    open(source_project());
    // Selected in the reverse of their order in the composition. They are pasted in the
    // composition's order all the same: the base gets 9 and the picture 10.
    copy_layers({6, 1});
    paste();
    paste();
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(session().selection.layers, (std::vector<std::uint64_t>{9, 10}));
    EXPECT_EQ(pasted(), (std::vector<std::string>{"Base", "Pic file=a.png"}));
}

struct LayerRefusal {
    std::string name;
    // The composition in view when pasting, which is where the layers would go.
    std::uint64_t view;
    std::string text;
};

struct LayerPasteRefusalTest : ClipboardTest, ::testing::WithParamInterface<LayerRefusal> {};

TEST_P(LayerPasteRefusalTest, RefusesAndChangesNothing) {
    open(source_project());
    // Layer 1 could be pasted into compositions 2 and 3, but layer 4 shows the nest. One layer
    // that does not fit must stop them both.
    copy_layers({1, 4});
    // Set directly on the session, so that even 99, which no composition has, can be in view.
    session().comp_in_view = GetParam().view;
    EXPECT_EQ(feedback_of(host, [&] { paste(); }), frame_refusal(GetParam().text));
    // A refused paste commits no step, not even for the layer that would fit.
    EXPECT_EQ(steps(), 0u);
}

// Composition 3 is refused through a longer loop: it would hold a layer showing 2, which shows 3
// again.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, LayerPasteRefusalTest,
    ::testing::Values(LayerRefusal{"IntoTheNestedCompositionItself", 2, "That would put a composition inside itself."},
                      LayerRefusal{"IntoACompositionItShowsDeeper", 3, "That would put a composition inside itself."},
                      LayerRefusal{"IntoAGoneComposition", 99, "That composition is gone."}),
    case_name<LayerRefusal>);

TEST_F(ClipboardTest, CopyingWhatIsNotThereKeepsTheClipboardAndSaysNothing) {
    open(source_project());
    // Nothing has been copied yet, and pasting from the empty clipboard must stay silent too.
    EXPECT_EQ(feedback_of(host, [&] { paste(); }), Feedback{});
    select_keys({{kOpacity, 1, 2}});
    // A layer is selected along with the key. The key wins: the clipboard then holds keys, not
    // layer 4.
    session().selection.layers = {4};
    copy_to_clipboard(editor, host);
    ASSERT_TRUE(editor.clipboard && std::holds_alternative<CopiedKeys>(*editor.clipboard));
    // A copy by value, because the comparison at the end needs the clipboard as it was before the
    // failed attempts.
    const CopiedKeys copied = std::get<CopiedKeys>(*editor.clipboard);
    EXPECT_EQ(copied.entries.size(), 1u);
    const auto feedback = feedback_of(host, [&] {
        copy_layers({99});
        // Three ways to name no key: a time between the keys at 0 and 2 s, a layer that does not
        // exist, and a path that no property has.
        select_keys({{kOpacity, 1, 1.5}, {kOpacity, 99, 2}, {"/no/such", 1, 2}});
        copy_to_clipboard(editor, host);
    });
    EXPECT_EQ(feedback, Feedback{});
    // Checked again before std::get, since a wrong copy of layers would have changed what the
    // clipboard holds.
    ASSERT_TRUE(std::holds_alternative<CopiedKeys>(*editor.clipboard));
    EXPECT_EQ(std::get<CopiedKeys>(*editor.clipboard), copied);
    EXPECT_EQ(steps(), 0u);
}

// Layer 1's opacity keyed at 2, 3 and 5 s, its colour at 2 s; selected: both keys at 2 s
// and the opacity key at 3 s.
struct KeyPasteTest : ClipboardTest {
    // Static and built anew on each call, so a test can change the project it opens without
    // affecting another.
    static model::Layer keyed_source() {
        model::Layer source = fading_layer(1, {{2, 0.2}, {3, 0.3}, {5, 0.5}});
        auto& solid = std::get<model::content::Solid>(source.content);
        // The colour has a single key at 2 s, level with the earliest opacity key, so the two land
        // at the same moment.
        solid.color = animation::Animated<animation::Color>(
            *animation::track_from_keys_color({animation::key_at(2.0, animation::Color{1, 0, 0, 1}, Interp::Linear)}));
        return source;
    }
    void copy_keys() {
        // The key at 3 s is listed first on purpose: the earliest key counts, not the first
        // selected. The key at 5 s is left out and must not appear in a paste.
        select_keys({{kOpacity, 1, 3}, {kOpacity, 1, 2}, {"/content/color", 1, 2}});
        copy_to_clipboard(editor, host);
    }
};

// Layer 2 starts at 4 s, so the playhead at 10 s is 6 s in its own time. The copied keys at 2 and
// 3 s land there at 6 and 7 s, keeping their distance of one second.
TEST_F(KeyPasteTest, TheEarliestKeyLandsOnThePlayheadInEachLayersTime) {
    // The key at 6 + 5e-7 is close enough to 6 to count as the same moment, so it is replaced
    // instead of leaving two keys side by side. The key at 9 s is outside the pasted times and
    // stays.
    model::Layer later = fading_layer(2, {{6 + 5e-7, 0.9}, {9, 1}});
    later.start = 4;
    open(project_with({keyed_source(), later, layer_of(3, model::content::Null{})}));
    copy_keys();
    select({2, 3});
    session().playhead = 10;
    // Pasting keys leaves the selection as it was, unlike pasting layers, which selects the new
    // ones.
    const document::Selection before = session().selection;
    paste();
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Paste keyframes");
    EXPECT_EQ(session().selection, before);
    const auto keys = opacity_keys(layer(2));
    // Exactly three keys: two pasted and the old one at 9 s. It is an assertion because keys[0] is
    // read next.
    ASSERT_EQ(key_times(keys), (std::vector<double>{6, 7, 9}));
    // The value is the pasted 0.2, not the 0.9 of the key that stood there.
    EXPECT_DOUBLE_EQ(keys[0].value, 0.2);
    EXPECT_EQ(std::get<model::content::Solid>(layer(2).content).color.track()->keys().size(), 1u);
    // The null layer has no colour: only its opacity is keyed, at 10 and 11 s.
    EXPECT_EQ(key_times(opacity_keys(layer(3))), (std::vector<double>{10, 11}));
}

// Position is keyed as one three-part value, so this checks more than the number of keys: the
// target, which had no track, must get one that forms a path.
TEST_F(KeyPasteTest, PositionKeysMakeASpatialPath) {
    model::Layer moving = solid_layer(1);
    moving.transform.position.value = animation::Animated<animation::Vec3>(
        *animation::track_from_keys_vec3({animation::key_at(0.0, animation::Vec3{0, 0, 0}, Interp::Linear),
                                          animation::key_at(1.0, animation::Vec3{100, 0, 0}, Interp::Linear)}));
    open(project_with({moving, solid_layer(2)}));
    select_keys({{"/transform/position", 1, 0}, {"/transform/position", 1, 1}});
    copy_to_clipboard(editor, host);
    select({2});
    paste();
    const auto* track = layer(2).transform.position.value.track();
    // track() is null while a property is not keyed, so this must hold before the track is used.
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->keys().size(), 2u);
    EXPECT_TRUE(track->spatial());
}

// An entry whose path names a row of another kind or prop flag is skipped like a
// property the layer lacks; the other entries still land.
TEST_F(KeyPasteTest, AnEntryThatDoesNotFitItsRowIsSkipped) {
    struct Case {
        const char* name;
        // Changes one clipboard entry in place so that its path, kind and prop flag no longer
        // agree.
        void (*spoil)(KeyClip& colour);
    };
    const Case cases[] = {
        {"colour keys at the opacity's path", [](KeyClip& colour) { colour.path = kOpacity; }},
        {"colour keys with the other prop flag", [](KeyClip& colour) { colour.prop = !colour.prop; }},
    };
    for (const Case& c : cases) {
        // Opened anew for each case, so each has an unkeyed layer 2 and expects its own single
        // step.
        open(project_with({keyed_source(), solid_layer(2)}));
        copy_keys();
        // A reference into the clipboard itself: the spoiled entry is what the paste will read.
        auto& entries = std::get<CopiedKeys>(*editor.clipboard).entries;
        // One entry per property, not per key: the two opacity keys share one and the colour key
        // has the other.
        ASSERT_EQ(entries.size(), 2u);
        // Picks the colour entry by kind, so the test does not depend on the order in which the
        // entries were copied.
        c.spoil(entries[0].kind == animation::Kind::Color ? entries[0] : entries[1]);
        select({2});
        session().playhead = 10;
        paste();
        EXPECT_EQ(steps(), 1u) << c.name;
        // The opacity entry still lands in full, from the playhead at 10 s: 2 s becomes 10 and 3 s
        // becomes 11.
        EXPECT_EQ(key_times(opacity_keys(layer(2))), (std::vector<double>{10, 11})) << c.name;
        // The skipped entry must leave no track at all on the colour.
        EXPECT_FALSE(std::get<model::content::Solid>(layer(2).content).color.track()) << c.name;
    }
}

struct KeyRefusal {
    std::string name;
    std::vector<std::uint64_t> selected;
    std::uint64_t view;
    // The whole feedback is compared, so a refusal with the right text shown in the other way
    // would still fail.
    Feedback said;
};

struct KeyPasteRefusalTest : KeyPasteTest, ::testing::WithParamInterface<KeyRefusal> {};

TEST_P(KeyPasteRefusalTest, RefusesAndChangesNoLayer) {
    // Layer 2 could take the keys in every case here; layer 3 is locked and layer 7 does not
    // exist.
    open(project_with({keyed_source(), solid_layer(2), locked(solid_layer(3))}));
    copy_keys();
    select(GetParam().selected);
    session().comp_in_view = GetParam().view;
    EXPECT_EQ(feedback_of(host, [&] { paste(); }), GetParam().said);
    // With {2, 3}, layer 2 comes before the locked one and must still stay as it was: the paste is
    // one step for all layers or none.
    EXPECT_EQ(steps(), 0u);
}

// An empty selection and a selected layer that is gone say the same words by different ways, a
// direct toast and the refusal of an edit frame. That is why the expected feedback is built by two
// helpers.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, KeyPasteRefusalTest,
    ::testing::Values(KeyRefusal{"WithoutASelectedLayer", {}, 1, direct_toast("Select a layer first.")},
                      KeyRefusal{"WhenALaterLayerIsLocked",
                                 {2, 3},
                                 1,
                                 frame_refusal("This layer is locked. Unlock it to change it.")},
                      KeyRefusal{"WhenASelectedLayerIsGone", {2, 7}, 1, frame_refusal("Select a layer first.")},
                      KeyRefusal{"WhenTheCompositionIsGone", {2}, 99, frame_refusal("That composition is gone.")}),
    case_name<KeyRefusal>);

}  // namespace
}  // namespace editor::commands
