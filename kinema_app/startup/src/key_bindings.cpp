#include "startup/key_bindings.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "editor/actions.hpp"

namespace startup {

namespace {

// The texts are fixed and parse: a failure is a fault of this table.
gui::KeyBinding key(std::string_view keys, const gui::Action& action, std::string_view context) {
    auto binding = gui::KeyBinding::make(keys, action, std::string(context));
    if (!binding) {
        std::fprintf(stderr, "a fixed key binding does not parse: %s\n", binding.error().detail().c_str());
        std::abort();
    }
    return std::move(*binding);
}

}  // namespace

gui::KeyBinding bind_delete_in_area(std::string_view keys) { return key(keys, kinema::Delete{}, kAreaContext); }

gui::KeyBinding bind_add_marker_in_area(std::string_view keys) { return key(keys, kinema::AddMarker{}, kAreaContext); }

std::vector<gui::KeyBinding> bind_keys() {
    using namespace kinema;
    return {
        key("cmd-alt-n", NewProject{}, kEditorContext),
        key("cmd-n", NewComp{}, kEditorContext),
        key("cmd-k", CompSettings{}, kEditorContext),
        key("cmd-o", Open{}, kEditorContext),
        key("cmd-s", Save{}, kEditorContext),
        key("cmd-shift-s", SaveAs{}, kEditorContext),
        key("cmd-i", Import{}, kEditorContext),
        key("cmd-shift-e", Export{}, kEditorContext),
        key("cmd-m", RenderQueue{}, kEditorContext),
        key("cmd-alt-s", SaveFrame{}, kEditorContext),
        key("cmd-shift-h", ShowStart{}, kEditorContext),
        key("cmd-z", Undo{}, kEditorContext),
        key("cmd-shift-z", Redo{}, kEditorContext),
        key("cmd-alt-t", NewText{}, kEditorContext),
        key("cmd-y", NewSolid{}, kEditorContext),
        key("cmd-alt-shift-y", NewNull{}, kEditorContext),
        key("cmd-alt-y", NewAdjustment{}, kEditorContext),
        key("cmd-alt-shift-c", NewCamera{}, kEditorContext),
        key("cmd-alt-shift-l", NewLight{}, kEditorContext),
        key("cmd-c", Copy{}, kAreaContext),
        key("cmd-v", Paste{}, kAreaContext),
        key("cmd-d", Duplicate{}, kAreaContext),
        key("cmd-a", SelectAll{}, kAreaContext),
        key("cmd-shift-a", Deselect{}, kAreaContext),
        key("cmd-shift-d", SplitLayer{}, kAreaContext),
        key("cmd-shift-c", Precompose{}, kAreaContext),
        key("cmd-shift-]", BringToFront{}, kAreaContext),
        key("cmd-]", BringForward{}, kAreaContext),
        key("cmd-[", SendBackward{}, kAreaContext),
        key("cmd-shift-[", SendToBack{}, kAreaContext),
        key("cmd-alt-home", CenterAnchor{}, kAreaContext),
        key("cmd-alt-f", FitToComp{}, kAreaContext),
        key("cmd-alt-t", TimeRemap{}, kAreaContext),
        key("cmd-shift-n", NewMask{}, kAreaContext),
        key("cmd-l", ToggleLoop{}, kAreaContext),
        key("cmd-shift-g", ToggleGraph{}, kAreaContext),
        key("cmd-0", Zoom100{}, kEditorContext),
        key("cmd-=", ZoomIn{}, kEditorContext),
        key("cmd--", ZoomOut{}, kEditorContext),
        key("cmd-shift-0", ZoomFit{}, kEditorContext),
        bind_delete_in_area("backspace"),
        bind_delete_in_area("delete"),
        key("space", PlayPause{}, kAreaContext),
        key("left", StepBack{}, kAreaContext),
        key("right", StepForward{}, kAreaContext),
        key("home", GoStart{}, kAreaContext),
        key("end", GoEnd{}, kAreaContext),
        key("j", PrevKey{}, kAreaContext),
        key("k", NextKey{}, kAreaContext),
        key("i", GoLayerIn{}, kAreaContext),
        key("o", GoLayerOut{}, kAreaContext),
        key("alt-[", TrimIn{}, kAreaContext),
        key("alt-]", TrimOut{}, kAreaContext),
        key("[", MoveInHere{}, kAreaContext),
        key("]", MoveOutHere{}, kAreaContext),
        key("b", WorkAreaStart{}, kAreaContext),
        key("n", WorkAreaEnd{}, kAreaContext),
        bind_add_marker_in_area("shift-8"),
        bind_add_marker_in_area("*"),
        key("p", RevealPosition{}, kAreaContext),
        key("s", RevealScale{}, kAreaContext),
        key("r", RevealRotation{}, kAreaContext),
        key("t", RevealOpacity{}, kAreaContext),
        key("a", RevealAnchor{}, kAreaContext),
        key("u", RevealAnimated{}, kAreaContext),
        key("e", RevealEffects{}, kAreaContext),
        key("m", RevealMasks{}, kAreaContext),
        key("l", RevealAudio{}, kAreaContext),
        key("f9", EaseSmooth{}, kAreaContext),
        key("shift-f9", EaseIn{}, kAreaContext),
        key("cmd-shift-f9", EaseOut{}, kAreaContext),
        key("alt-k", AddKeyframe{}, kAreaContext),
        key("=", TimelineZoomIn{}, kAreaContext),
        key("-", TimelineZoomOut{}, kAreaContext),
        key("\\", TimelineFit{}, kAreaContext),
        key("v", ToolSelect{}, kAreaContext),
        key("h", ToolHand{}, kAreaContext),
        key("z", ToolZoom{}, kAreaContext),
        key("w", ToolRotate{}, kAreaContext),
        key("c", ToolOrbit{}, kAreaContext),
        key("y", ToolPanBehind{}, kAreaContext),
        key("cmd-p", ToolPin{}, kAreaContext),
        key("q", ToolRect{}, kAreaContext),
        key("g", ToolPen{}, kAreaContext),
        key("cmd-t", ToolText{}, kAreaContext),
        key("escape", Cancel{}, kAreaContext),
    };
}

}  // namespace startup
