/*
 * Registers the editor's actions with a gui::ActionRegistry and reports the outcome as one bool.
 * The braced initializer calls add once per listed type, left to right, and keeps the results in
 * an array; a loop then folds them into the return value. The two phases are separate so that a
 * failed add can't cut the later ones short, as chaining the calls with && would. No state is kept
 * here beyond the call: the registry passed in is what changes.
 */
#include "editor/actions.hpp"

namespace kinema {

// Returns true only when each add reported success. A failure is not rolled back here: actions
// added before or after the failed one are left in the registry, so the caller can get false along
// with a partly filled registry. A new action needs just one more add in the list, since the array
// takes its size from the initializer.
bool register_editor_actions(gui::ActionRegistry& registry) {
    // Every registration runs, so one taken name does not hide the others.
    const bool added[] = {
        registry.add<Relink>(),         registry.add<Redo>(),
        registry.add<Copy>(),           registry.add<Paste>(),
        registry.add<Duplicate>(),      registry.add<Export>(),
        registry.add<RenderQueue>(),    registry.add<SaveFrame>(),
        registry.add<Undo>(),           registry.add<Delete>(),
        registry.add<TrimOut>(),        registry.add<MoveInHere>(),
        registry.add<MoveOutHere>(),    registry.add<Precompose>(),
        registry.add<SelectAll>(),      registry.add<Deselect>(),
        registry.add<SplitLayer>(),     registry.add<TrimIn>(),
        registry.add<NewText>(),        registry.add<NewCamera>(),
        registry.add<NewLight>(),       registry.add<BringToFront>(),
        registry.add<NewProject>(),     registry.add<NewSolid>(),
        registry.add<NewShape>(),       registry.add<NewNull>(),
        registry.add<NewAdjustment>(),  registry.add<BringForward>(),
        registry.add<SendBackward>(),   registry.add<TimeRemap>(),
        registry.add<TimeReverse>(),    registry.add<FreezeFrame>(),
        registry.add<SendToBack>(),     registry.add<CenterAnchor>(),
        registry.add<FitToComp>(),      registry.add<ResetTransform>(),
        registry.add<StretchDialog>(),  registry.add<AddKeyframe>(),
        registry.add<EaseOut>(),        registry.add<EaseEven>(),
        registry.add<EaseJump>(),       registry.add<ReverseKeys>(),
        registry.add<DeleteKeys>(),     registry.add<EaseSmooth>(),
        registry.add<EaseIn>(),         registry.add<WigglerDialog>(),
        registry.add<PrevKey>(),        registry.add<RevealRotation>(),
        registry.add<RevealOpacity>(),  registry.add<RevealAnchor>(),
        registry.add<RevealAnimated>(), registry.add<NextKey>(),
        registry.add<RevealPosition>(), registry.add<RevealScale>(),
        registry.add<RevealEffects>(),  registry.add<AddMarker>(),
        registry.add<WorkAreaStart>(),  registry.add<WorkAreaEnd>(),
        registry.add<TrimToWorkArea>(), registry.add<RevealMasks>(),
        registry.add<RevealAudio>(),    registry.add<GoLayerIn>(),
        registry.add<GoLayerOut>(),     registry.add<PlayPause>(),
        registry.add<ToggleLoop>(),     registry.add<ClearPreview>(),
        registry.add<ZoomIn>(),         registry.add<ZoomOut>(),
        registry.add<StepBack>(),       registry.add<StepForward>(),
        registry.add<GoStart>(),        registry.add<GoEnd>(),
        registry.add<ZoomFit>(),        registry.add<ToggleGraph>(),
        registry.add<ToggleGrid>(),     registry.add<ToggleSafe>(),
        registry.add<ToggleChecker>(),  registry.add<Zoom100>(),
        registry.add<TimelineZoomIn>(), registry.add<TimelineZoomOut>(),
        registry.add<TimelineFit>(),    registry.add<Open>(),
        registry.add<Save>(),           registry.add<SaveAs>(),
        registry.add<Import>(),         registry.add<ToggleRegion>(),
        registry.add<ToolOrbit>(),      registry.add<ToolPanBehind>(),
        registry.add<ToolPin>(),        registry.add<NewComp>(),
        registry.add<ToolSelect>(),     registry.add<ToolHand>(),
        registry.add<ToolZoom>(),       registry.add<ToolRotate>(),
        registry.add<ToolRect>(),       registry.add<ToolEllipse>(),
        registry.add<FullScreen>(),     registry.add<CloseMenu>(),
        registry.add<Cancel>(),         registry.add<ToolStar>(),
        registry.add<ToolPen>(),        registry.add<ToolText>(),
        registry.add<NewMask>(),        registry.add<CompSettings>(),
        registry.add<ShowStart>(),      registry.add<OpenDemo>(),
    };
    // If Redo's add, the second in the list, returned false, the adds from Copy to OpenDemo have
    // already run by now; the loop stops at the second element and the result is false. The caller
    // is not told which action failed.
    for (const bool a : added) {
        if (!a) return false;
    }
    return true;
}

}  // namespace kinema
