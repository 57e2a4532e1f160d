// The editor's actions by name: registration order, each name the type's own, each built
// from any JSON value, and a second registration refused.
#include "editor/actions.hpp"
#include "editor/controller/action_routes.hpp"

#include <gtest/gtest.h>

#include <set>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

using Row = std::pair<std::string_view, std::type_index>;

// The catalogue in registration order, each name beside the type it must name.
const std::vector<Row>& catalogue() {
    // The order is part of what is tested: a new action needs its row at the position where
    // register_editor_actions adds it. std::type_index stands in for std::type_info because it can
    // be copied into a vector.
    static const std::vector<Row> rows = {
        {"kinema::Relink", typeid(kinema::Relink)},
        {"kinema::Redo", typeid(kinema::Redo)},
        {"kinema::Copy", typeid(kinema::Copy)},
        {"kinema::Paste", typeid(kinema::Paste)},
        {"kinema::Duplicate", typeid(kinema::Duplicate)},
        {"kinema::Export", typeid(kinema::Export)},
        {"kinema::RenderQueue", typeid(kinema::RenderQueue)},
        {"kinema::SaveFrame", typeid(kinema::SaveFrame)},
        {"kinema::Undo", typeid(kinema::Undo)},
        {"kinema::Delete", typeid(kinema::Delete)},
        {"kinema::TrimOut", typeid(kinema::TrimOut)},
        {"kinema::MoveInHere", typeid(kinema::MoveInHere)},
        {"kinema::MoveOutHere", typeid(kinema::MoveOutHere)},
        {"kinema::Precompose", typeid(kinema::Precompose)},
        {"kinema::SelectAll", typeid(kinema::SelectAll)},
        {"kinema::Deselect", typeid(kinema::Deselect)},
        {"kinema::SplitLayer", typeid(kinema::SplitLayer)},
        {"kinema::TrimIn", typeid(kinema::TrimIn)},
        {"kinema::NewText", typeid(kinema::NewText)},
        {"kinema::NewCamera", typeid(kinema::NewCamera)},
        {"kinema::NewLight", typeid(kinema::NewLight)},
        {"kinema::BringToFront", typeid(kinema::BringToFront)},
        {"kinema::NewProject", typeid(kinema::NewProject)},
        {"kinema::NewSolid", typeid(kinema::NewSolid)},
        {"kinema::NewShape", typeid(kinema::NewShape)},
        {"kinema::NewNull", typeid(kinema::NewNull)},
        {"kinema::NewAdjustment", typeid(kinema::NewAdjustment)},
        {"kinema::BringForward", typeid(kinema::BringForward)},
        {"kinema::SendBackward", typeid(kinema::SendBackward)},
        {"kinema::TimeRemap", typeid(kinema::TimeRemap)},
        {"kinema::TimeReverse", typeid(kinema::TimeReverse)},
        {"kinema::FreezeFrame", typeid(kinema::FreezeFrame)},
        {"kinema::SendToBack", typeid(kinema::SendToBack)},
        {"kinema::CenterAnchor", typeid(kinema::CenterAnchor)},
        {"kinema::FitToComp", typeid(kinema::FitToComp)},
        {"kinema::ResetTransform", typeid(kinema::ResetTransform)},
        {"kinema::StretchDialog", typeid(kinema::StretchDialog)},
        {"kinema::AddKeyframe", typeid(kinema::AddKeyframe)},
        {"kinema::EaseOut", typeid(kinema::EaseOut)},
        {"kinema::EaseEven", typeid(kinema::EaseEven)},
        {"kinema::EaseJump", typeid(kinema::EaseJump)},
        {"kinema::ReverseKeys", typeid(kinema::ReverseKeys)},
        {"kinema::DeleteKeys", typeid(kinema::DeleteKeys)},
        {"kinema::EaseSmooth", typeid(kinema::EaseSmooth)},
        {"kinema::EaseIn", typeid(kinema::EaseIn)},
        {"kinema::WigglerDialog", typeid(kinema::WigglerDialog)},
        {"kinema::PrevKey", typeid(kinema::PrevKey)},
        {"kinema::RevealRotation", typeid(kinema::RevealRotation)},
        {"kinema::RevealOpacity", typeid(kinema::RevealOpacity)},
        {"kinema::RevealAnchor", typeid(kinema::RevealAnchor)},
        {"kinema::RevealAnimated", typeid(kinema::RevealAnimated)},
        {"kinema::NextKey", typeid(kinema::NextKey)},
        {"kinema::RevealPosition", typeid(kinema::RevealPosition)},
        {"kinema::RevealScale", typeid(kinema::RevealScale)},
        {"kinema::RevealEffects", typeid(kinema::RevealEffects)},
        {"kinema::AddMarker", typeid(kinema::AddMarker)},
        {"kinema::WorkAreaStart", typeid(kinema::WorkAreaStart)},
        {"kinema::WorkAreaEnd", typeid(kinema::WorkAreaEnd)},
        {"kinema::TrimToWorkArea", typeid(kinema::TrimToWorkArea)},
        {"kinema::RevealMasks", typeid(kinema::RevealMasks)},
        {"kinema::RevealAudio", typeid(kinema::RevealAudio)},
        {"kinema::GoLayerIn", typeid(kinema::GoLayerIn)},
        {"kinema::GoLayerOut", typeid(kinema::GoLayerOut)},
        {"kinema::PlayPause", typeid(kinema::PlayPause)},
        {"kinema::ToggleLoop", typeid(kinema::ToggleLoop)},
        {"kinema::ClearPreview", typeid(kinema::ClearPreview)},
        {"kinema::ZoomIn", typeid(kinema::ZoomIn)},
        {"kinema::ZoomOut", typeid(kinema::ZoomOut)},
        {"kinema::StepBack", typeid(kinema::StepBack)},
        {"kinema::StepForward", typeid(kinema::StepForward)},
        {"kinema::GoStart", typeid(kinema::GoStart)},
        {"kinema::GoEnd", typeid(kinema::GoEnd)},
        {"kinema::ZoomFit", typeid(kinema::ZoomFit)},
        {"kinema::ToggleGraph", typeid(kinema::ToggleGraph)},
        {"kinema::ToggleGrid", typeid(kinema::ToggleGrid)},
        {"kinema::ToggleSafe", typeid(kinema::ToggleSafe)},
        {"kinema::ToggleChecker", typeid(kinema::ToggleChecker)},
        {"kinema::Zoom100", typeid(kinema::Zoom100)},
        {"kinema::TimelineZoomIn", typeid(kinema::TimelineZoomIn)},
        {"kinema::TimelineZoomOut", typeid(kinema::TimelineZoomOut)},
        {"kinema::TimelineFit", typeid(kinema::TimelineFit)},
        {"kinema::Open", typeid(kinema::Open)},
        {"kinema::Save", typeid(kinema::Save)},
        {"kinema::SaveAs", typeid(kinema::SaveAs)},
        {"kinema::Import", typeid(kinema::Import)},
        {"kinema::ToggleRegion", typeid(kinema::ToggleRegion)},
        {"kinema::ToolOrbit", typeid(kinema::ToolOrbit)},
        {"kinema::ToolPanBehind", typeid(kinema::ToolPanBehind)},
        {"kinema::ToolPin", typeid(kinema::ToolPin)},
        {"kinema::NewComp", typeid(kinema::NewComp)},
        {"kinema::ToolSelect", typeid(kinema::ToolSelect)},
        {"kinema::ToolHand", typeid(kinema::ToolHand)},
        {"kinema::ToolZoom", typeid(kinema::ToolZoom)},
        {"kinema::ToolRotate", typeid(kinema::ToolRotate)},
        {"kinema::ToolRect", typeid(kinema::ToolRect)},
        {"kinema::ToolEllipse", typeid(kinema::ToolEllipse)},
        {"kinema::FullScreen", typeid(kinema::FullScreen)},
        {"kinema::CloseMenu", typeid(kinema::CloseMenu)},
        {"kinema::Cancel", typeid(kinema::Cancel)},
        {"kinema::ToolStar", typeid(kinema::ToolStar)},
        {"kinema::ToolPen", typeid(kinema::ToolPen)},
        {"kinema::ToolText", typeid(kinema::ToolText)},
        {"kinema::NewMask", typeid(kinema::NewMask)},
        {"kinema::CompSettings", typeid(kinema::CompSettings)},
        {"kinema::ShowStart", typeid(kinema::ShowStart)},
        {"kinema::OpenDemo", typeid(kinema::OpenDemo)},
    };
    // The rows are static, so they are built once and the returned reference stays valid for the
    // whole run.
    return rows;
}

// Gives each test a registry of its own, so nothing one test registers shows up in another.
gui::ActionRegistry editor_registry() {
    gui::ActionRegistry registry;
    // An EXPECT rather than an ASSERT, because GoogleTest's ASSERT macros return without a value
    // and this function has to return the registry.
    EXPECT_TRUE(editor::controller::register_editor_actions(registry));
    return registry;
}

// Walks the registry and the catalogue side by side, so a missing, extra, swapped or wrongly named
// action shows up with its position.
TEST(EditorActions, RegisterInCatalogueOrderEachUnderItsTypesName) {
    // The registry has to stay in a variable, since entries() is held by reference and the
    // addresses of its elements are compared below.
    const gui::ActionRegistry registry = editor_registry();
    const std::vector<gui::RegisteredAction>& entries = registry.entries();
    // Stops here on a difference, because the loop uses one index for both lists and would read
    // past the end of the shorter one.
    ASSERT_EQ(entries.size(), catalogue().size());
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Positions are counted from one in the message: a mismatch at index 0 is reported as
        // position 1. The addition binds before the shift, so no brackets are needed.
        EXPECT_EQ(entries[i].name, catalogue()[i].first) << "position " << i + 1;
        EXPECT_EQ(entries[i].type, catalogue()[i].second) << catalogue()[i].first;
        // Compares addresses, not contents: the lookup by type must lead to the very entry in the
        // list, not to an equal copy.
        EXPECT_EQ(registry.find(catalogue()[i].second), &entries[i]) << catalogue()[i].first;
        names.insert(entries[i].name);
    }
    // The set drops repeats, so its size falls short when a name occurs twice. This catches a
    // repeat that the catalogue shares with the registry, which the comparison by position would
    // let through.
    EXPECT_EQ(names.size(), entries.size()) << "a name is used twice";
}

// The actions carry no data that the JSON could fail to supply, so null, an empty object, an
// object with an unknown key, an array, a text and a number must all build the same action.
TEST(EditorActions, EachBuildsFromAnyJsonValue) {
    const gui::ActionRegistry registry = editor_registry();
    namespace json = platform::json;
    json::Value unknown_keys = json::Value::object();
    // An unknown key has to be ignored, not refused.
    unknown_keys["unknown"] = 1;
    const json::Value values[] = {nullptr, json::Value::object(), unknown_keys, json::Value::array({1, "two"}), "text",
                                  3};
    for (const auto& [name, type] : catalogue()) {
        for (const json::Value& value : values) {
            // Builds by name, the way an action is reached when only its text is known; each name
            // is tried with each of the six values.
            const auto built = registry.build(name, value);
            // Must hold before the result is dereferenced below; the name in the message tells
            // which action failed.
            ASSERT_TRUE(built) << name;
            // Asked through the built action itself, so a factory that makes the wrong type under
            // the right name is caught.
            EXPECT_EQ((*built)->type(), type) << name;
            EXPECT_EQ((*built)->name(), name);
            // A clone has to keep the identity of the action it was made from.
            EXPECT_EQ((*built)->clone()->name(), name);
        }
    }
}

// Registers everything twice in one registry. The second call has to report failure and add
// nothing, so the number of entries stays that of the catalogue.
TEST(EditorActions, ASecondRegistrationIsRefusedAndKeepsTheFirst) {
    gui::ActionRegistry registry = editor_registry();
    EXPECT_FALSE(editor::controller::register_editor_actions(registry));
    EXPECT_EQ(registry.entries().size(), catalogue().size());
    // The entry from the first call must still work after the refusal: an Undo built by name
    // equals one made directly. value() throws if nothing was built, which fails the test.
    EXPECT_TRUE(kinema::Undo{}.equals(*registry.build("kinema::Undo", nullptr).value()));
}

// One name is taken before the editor registers its actions. The call must return false and yet go
// on with the remaining names instead of stopping at the refused one.
TEST(EditorActions, ATakenNameLeavesTheOthersRegistered) {
    gui::ActionRegistry registry;
    ASSERT_TRUE(registry.add<kinema::Undo>());
    EXPECT_FALSE(editor::controller::register_editor_actions(registry));
    // The Undo added by hand plus all others make up the full count. Undo is ninth in the
    // catalogue, so stopping there would leave just nine entries: the eight before it and the one
    // added by hand.
    EXPECT_EQ(registry.entries().size(), catalogue().size());
}

}  // namespace
