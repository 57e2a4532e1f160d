/*
 * Gives each editor command a C++ type of its own and a matching text name, and names the key
 * context used for the editor's bindings. Every struct derives from gui::ActionOf with itself as
 * the argument and adds only the constant kName. The structs hold no state, so whatever a command
 * applies to has to be found by the listener when the action arrives. The position in the list
 * matters too, as it stands for the registration order; sorting or regrouping the structs would
 * change it.
 */
#pragma once
// The editor's 106 actions, named "kinema::<Type>". None carries data: every one builds
// from any JSON value, and two of one type are equal. Keys, menu items and the views'
// controls send them; the editor's listeners do the work.

#include <string_view>

#include "gui/input/action.hpp"

namespace kinema {

// The key context of the editor window's outer element, which the editor's key bindings
// name.
inline constexpr std::string_view kEditorKeyContext = "KinemaEditor";

// In registration order.
struct Relink : gui::ActionOf<Relink> {
    // The view points at a string literal, so it stays valid for the whole run. A static constexpr
    // member is implicitly inline, which lets any number of source files include this header and
    // share one definition.
    static constexpr std::string_view kName = "kinema::Relink";
};
// The struct's name stands in three places: the declaration, the template argument and the string.
// When a block is copied to make a new action, all three have to change; a leftover argument would
// still compile and give two actions the same base class.
struct Redo : gui::ActionOf<Redo> {
    // The namespace and the struct's name, in the same letter case. The compiler does not tie the
    // text to the type, so a rename has to be made in both.
    static constexpr std::string_view kName = "kinema::Redo";
};
struct Copy : gui::ActionOf<Copy> {
    static constexpr std::string_view kName = "kinema::Copy";
};
struct Paste : gui::ActionOf<Paste> {
    static constexpr std::string_view kName = "kinema::Paste";
};
struct Duplicate : gui::ActionOf<Duplicate> {
    static constexpr std::string_view kName = "kinema::Duplicate";
};
// The capital letter matters here: `export` is a C++ keyword and could not name a type. The same
// holds for Delete.
struct Export : gui::ActionOf<Export> {
    static constexpr std::string_view kName = "kinema::Export";
};
struct RenderQueue : gui::ActionOf<RenderQueue> {
    static constexpr std::string_view kName = "kinema::RenderQueue";
};
struct SaveFrame : gui::ActionOf<SaveFrame> {
    static constexpr std::string_view kName = "kinema::SaveFrame";
};
// Stands well after Redo: related actions are not always neighbours here, so search by name before
// adding one that may already exist.
struct Undo : gui::ActionOf<Undo> {
    static constexpr std::string_view kName = "kinema::Undo";
};
struct Delete : gui::ActionOf<Delete> {
    static constexpr std::string_view kName = "kinema::Delete";
};
struct TrimOut : gui::ActionOf<TrimOut> {
    static constexpr std::string_view kName = "kinema::TrimOut";
};
// There is no time or layer in the action, so the listener has to work out from the editor's state
// what "here" means. MoveOutHere is a second type because a direction could not be passed along
// either.
struct MoveInHere : gui::ActionOf<MoveInHere> {
    static constexpr std::string_view kName = "kinema::MoveInHere";
};
struct MoveOutHere : gui::ActionOf<MoveOutHere> {
    static constexpr std::string_view kName = "kinema::MoveOutHere";
};
struct Precompose : gui::ActionOf<Precompose> {
    static constexpr std::string_view kName = "kinema::Precompose";
};
struct SelectAll : gui::ActionOf<SelectAll> {
    static constexpr std::string_view kName = "kinema::SelectAll";
};
struct Deselect : gui::ActionOf<Deselect> {
    static constexpr std::string_view kName = "kinema::Deselect";
};
struct SplitLayer : gui::ActionOf<SplitLayer> {
    static constexpr std::string_view kName = "kinema::SplitLayer";
};
struct TrimIn : gui::ActionOf<TrimIn> {
    static constexpr std::string_view kName = "kinema::TrimIn";
};
struct NewText : gui::ActionOf<NewText> {
    static constexpr std::string_view kName = "kinema::NewText";
};
struct NewCamera : gui::ActionOf<NewCamera> {
    static constexpr std::string_view kName = "kinema::NewCamera";
};
struct NewLight : gui::ActionOf<NewLight> {
    static constexpr std::string_view kName = "kinema::NewLight";
};
// With no data to say how far or which way, each move in the stacking order is a separate type:
// this one, BringForward, SendBackward and SendToBack.
struct BringToFront : gui::ActionOf<BringToFront> {
    static constexpr std::string_view kName = "kinema::BringToFront";
};
struct NewProject : gui::ActionOf<NewProject> {
    static constexpr std::string_view kName = "kinema::NewProject";
};
struct NewSolid : gui::ActionOf<NewSolid> {
    static constexpr std::string_view kName = "kinema::NewSolid";
};
struct NewShape : gui::ActionOf<NewShape> {
    static constexpr std::string_view kName = "kinema::NewShape";
};
struct NewNull : gui::ActionOf<NewNull> {
    static constexpr std::string_view kName = "kinema::NewNull";
};
struct NewAdjustment : gui::ActionOf<NewAdjustment> {
    static constexpr std::string_view kName = "kinema::NewAdjustment";
};
struct BringForward : gui::ActionOf<BringForward> {
    static constexpr std::string_view kName = "kinema::BringForward";
};
struct SendBackward : gui::ActionOf<SendBackward> {
    static constexpr std::string_view kName = "kinema::SendBackward";
};
struct TimeRemap : gui::ActionOf<TimeRemap> {
    static constexpr std::string_view kName = "kinema::TimeRemap";
};
struct TimeReverse : gui::ActionOf<TimeReverse> {
    static constexpr std::string_view kName = "kinema::TimeReverse";
};
struct FreezeFrame : gui::ActionOf<FreezeFrame> {
    static constexpr std::string_view kName = "kinema::FreezeFrame";
};
struct SendToBack : gui::ActionOf<SendToBack> {
    static constexpr std::string_view kName = "kinema::SendToBack";
};
struct CenterAnchor : gui::ActionOf<CenterAnchor> {
    static constexpr std::string_view kName = "kinema::CenterAnchor";
};
struct FitToComp : gui::ActionOf<FitToComp> {
    static constexpr std::string_view kName = "kinema::FitToComp";
};
struct ResetTransform : gui::ActionOf<ResetTransform> {
    static constexpr std::string_view kName = "kinema::ResetTransform";
};
// The suffix is part of the text name as well, so "kinema::Stretch" does not name this action.
struct StretchDialog : gui::ActionOf<StretchDialog> {
    static constexpr std::string_view kName = "kinema::StretchDialog";
};
struct AddKeyframe : gui::ActionOf<AddKeyframe> {
    static constexpr std::string_view kName = "kinema::AddKeyframe";
};
// The easings are separate types and not one action with a parameter. They are also not all
// together: EaseSmooth and EaseIn come after DeleteKeys.
struct EaseOut : gui::ActionOf<EaseOut> {
    static constexpr std::string_view kName = "kinema::EaseOut";
};
struct EaseEven : gui::ActionOf<EaseEven> {
    static constexpr std::string_view kName = "kinema::EaseEven";
};
struct EaseJump : gui::ActionOf<EaseJump> {
    static constexpr std::string_view kName = "kinema::EaseJump";
};
struct ReverseKeys : gui::ActionOf<ReverseKeys> {
    static constexpr std::string_view kName = "kinema::ReverseKeys";
};
// A different action from Delete, though "kinema::Delete" is the beginning of this name. Names
// have to be compared whole; a prefix test would confuse the two, and likewise Save with SaveAs
// and SaveFrame.
struct DeleteKeys : gui::ActionOf<DeleteKeys> {
    static constexpr std::string_view kName = "kinema::DeleteKeys";
};
struct EaseSmooth : gui::ActionOf<EaseSmooth> {
    static constexpr std::string_view kName = "kinema::EaseSmooth";
};
struct EaseIn : gui::ActionOf<EaseIn> {
    static constexpr std::string_view kName = "kinema::EaseIn";
};
struct WigglerDialog : gui::ActionOf<WigglerDialog> {
    static constexpr std::string_view kName = "kinema::WigglerDialog";
};
struct PrevKey : gui::ActionOf<PrevKey> {
    static constexpr std::string_view kName = "kinema::PrevKey";
};
// One type for each thing to reveal. The family goes on after NextKey and again after
// TrimToWorkArea.
struct RevealRotation : gui::ActionOf<RevealRotation> {
    static constexpr std::string_view kName = "kinema::RevealRotation";
};
struct RevealOpacity : gui::ActionOf<RevealOpacity> {
    static constexpr std::string_view kName = "kinema::RevealOpacity";
};
struct RevealAnchor : gui::ActionOf<RevealAnchor> {
    static constexpr std::string_view kName = "kinema::RevealAnchor";
};
struct RevealAnimated : gui::ActionOf<RevealAnimated> {
    static constexpr std::string_view kName = "kinema::RevealAnimated";
};
struct NextKey : gui::ActionOf<NextKey> {
    static constexpr std::string_view kName = "kinema::NextKey";
};
struct RevealPosition : gui::ActionOf<RevealPosition> {
    static constexpr std::string_view kName = "kinema::RevealPosition";
};
struct RevealScale : gui::ActionOf<RevealScale> {
    static constexpr std::string_view kName = "kinema::RevealScale";
};
struct RevealEffects : gui::ActionOf<RevealEffects> {
    static constexpr std::string_view kName = "kinema::RevealEffects";
};
struct AddMarker : gui::ActionOf<AddMarker> {
    static constexpr std::string_view kName = "kinema::AddMarker";
};
struct WorkAreaStart : gui::ActionOf<WorkAreaStart> {
    static constexpr std::string_view kName = "kinema::WorkAreaStart";
};
struct WorkAreaEnd : gui::ActionOf<WorkAreaEnd> {
    static constexpr std::string_view kName = "kinema::WorkAreaEnd";
};
struct TrimToWorkArea : gui::ActionOf<TrimToWorkArea> {
    static constexpr std::string_view kName = "kinema::TrimToWorkArea";
};
struct RevealMasks : gui::ActionOf<RevealMasks> {
    static constexpr std::string_view kName = "kinema::RevealMasks";
};
struct RevealAudio : gui::ActionOf<RevealAudio> {
    static constexpr std::string_view kName = "kinema::RevealAudio";
};
struct GoLayerIn : gui::ActionOf<GoLayerIn> {
    static constexpr std::string_view kName = "kinema::GoLayerIn";
};
struct GoLayerOut : gui::ActionOf<GoLayerOut> {
    static constexpr std::string_view kName = "kinema::GoLayerOut";
};
struct PlayPause : gui::ActionOf<PlayPause> {
    static constexpr std::string_view kName = "kinema::PlayPause";
};
// Holds no on or off value, so a listener can only derive the new state from the current one. The
// other Toggle actions are alike in this.
struct ToggleLoop : gui::ActionOf<ToggleLoop> {
    static constexpr std::string_view kName = "kinema::ToggleLoop";
};
struct ClearPreview : gui::ActionOf<ClearPreview> {
    static constexpr std::string_view kName = "kinema::ClearPreview";
};
struct ZoomIn : gui::ActionOf<ZoomIn> {
    static constexpr std::string_view kName = "kinema::ZoomIn";
};
struct ZoomOut : gui::ActionOf<ZoomOut> {
    static constexpr std::string_view kName = "kinema::ZoomOut";
};
// Carries no step count; a sender that wants several steps has to send it several times or use
// another action.
struct StepBack : gui::ActionOf<StepBack> {
    static constexpr std::string_view kName = "kinema::StepBack";
};
struct StepForward : gui::ActionOf<StepForward> {
    static constexpr std::string_view kName = "kinema::StepForward";
};
struct GoStart : gui::ActionOf<GoStart> {
    static constexpr std::string_view kName = "kinema::GoStart";
};
struct GoEnd : gui::ActionOf<GoEnd> {
    static constexpr std::string_view kName = "kinema::GoEnd";
};
struct ZoomFit : gui::ActionOf<ZoomFit> {
    static constexpr std::string_view kName = "kinema::ZoomFit";
};
struct ToggleGraph : gui::ActionOf<ToggleGraph> {
    static constexpr std::string_view kName = "kinema::ToggleGraph";
};
struct ToggleGrid : gui::ActionOf<ToggleGrid> {
    static constexpr std::string_view kName = "kinema::ToggleGrid";
};
struct ToggleSafe : gui::ActionOf<ToggleSafe> {
    static constexpr std::string_view kName = "kinema::ToggleSafe";
};
struct ToggleChecker : gui::ActionOf<ToggleChecker> {
    static constexpr std::string_view kName = "kinema::ToggleChecker";
};
// The 100 belongs to the name and is not a value that can be read from the action. Another fixed
// zoom level would need a type of its own.
struct Zoom100 : gui::ActionOf<Zoom100> {
    static constexpr std::string_view kName = "kinema::Zoom100";
};
// Separate from ZoomIn, whose name forms the end of this one; a binding or menu item has to name
// the one it means.
struct TimelineZoomIn : gui::ActionOf<TimelineZoomIn> {
    static constexpr std::string_view kName = "kinema::TimelineZoomIn";
};
struct TimelineZoomOut : gui::ActionOf<TimelineZoomOut> {
    static constexpr std::string_view kName = "kinema::TimelineZoomOut";
};
struct TimelineFit : gui::ActionOf<TimelineFit> {
    static constexpr std::string_view kName = "kinema::TimelineFit";
};
// Carries no path, so the file to open has to come from somewhere other than the action.
struct Open : gui::ActionOf<Open> {
    static constexpr std::string_view kName = "kinema::Open";
};
struct Save : gui::ActionOf<Save> {
    static constexpr std::string_view kName = "kinema::Save";
};
struct SaveAs : gui::ActionOf<SaveAs> {
    static constexpr std::string_view kName = "kinema::SaveAs";
};
struct Import : gui::ActionOf<Import> {
    static constexpr std::string_view kName = "kinema::Import";
};
struct ToggleRegion : gui::ActionOf<ToggleRegion> {
    static constexpr std::string_view kName = "kinema::ToggleRegion";
};
// Each tool has its own type, since the action could not carry a tool's identity as a value. The
// tools are spread over the rest of the list, with ToolText the last of them.
struct ToolOrbit : gui::ActionOf<ToolOrbit> {
    static constexpr std::string_view kName = "kinema::ToolOrbit";
};
struct ToolPanBehind : gui::ActionOf<ToolPanBehind> {
    static constexpr std::string_view kName = "kinema::ToolPanBehind";
};
struct ToolPin : gui::ActionOf<ToolPin> {
    static constexpr std::string_view kName = "kinema::ToolPin";
};
struct NewComp : gui::ActionOf<NewComp> {
    static constexpr std::string_view kName = "kinema::NewComp";
};
struct ToolSelect : gui::ActionOf<ToolSelect> {
    static constexpr std::string_view kName = "kinema::ToolSelect";
};
struct ToolHand : gui::ActionOf<ToolHand> {
    static constexpr std::string_view kName = "kinema::ToolHand";
};
struct ToolZoom : gui::ActionOf<ToolZoom> {
    static constexpr std::string_view kName = "kinema::ToolZoom";
};
struct ToolRotate : gui::ActionOf<ToolRotate> {
    static constexpr std::string_view kName = "kinema::ToolRotate";
};
struct ToolRect : gui::ActionOf<ToolRect> {
    static constexpr std::string_view kName = "kinema::ToolRect";
};
struct ToolEllipse : gui::ActionOf<ToolEllipse> {
    static constexpr std::string_view kName = "kinema::ToolEllipse";
};
struct FullScreen : gui::ActionOf<FullScreen> {
    static constexpr std::string_view kName = "kinema::FullScreen";
};
struct CloseMenu : gui::ActionOf<CloseMenu> {
    static constexpr std::string_view kName = "kinema::CloseMenu";
};
struct Cancel : gui::ActionOf<Cancel> {
    static constexpr std::string_view kName = "kinema::Cancel";
};
struct ToolStar : gui::ActionOf<ToolStar> {
    static constexpr std::string_view kName = "kinema::ToolStar";
};
struct ToolPen : gui::ActionOf<ToolPen> {
    static constexpr std::string_view kName = "kinema::ToolPen";
};
struct ToolText : gui::ActionOf<ToolText> {
    static constexpr std::string_view kName = "kinema::ToolText";
};
struct NewMask : gui::ActionOf<NewMask> {
    static constexpr std::string_view kName = "kinema::NewMask";
};
struct CompSettings : gui::ActionOf<CompSettings> {
    static constexpr std::string_view kName = "kinema::CompSettings";
};
// Not to be mixed up with GoStart: the two share only the last word of their names, and each has
// its own type and text.
struct ShowStart : gui::ActionOf<ShowStart> {
    static constexpr std::string_view kName = "kinema::ShowStart";
};
// The last in registration order. An action added after it leaves the positions of the earlier
// ones unchanged, while one put in higher up shifts all that follow. Either way the count of 106
// given at the top has to be changed too.
struct OpenDemo : gui::ActionOf<OpenDemo> {
    static constexpr std::string_view kName = "kinema::OpenDemo";
};

}  // namespace kinema
