/*
 * Builds the app's fixed table of keyboard shortcuts. Each entry joins a key text, an action and
 * the key context in which it counts, and all of them pass through one helper that parses the text
 * and ends the program if it is malformed. Delete and add-marker have functions of their own
 * because each is bound to more than one key. bind_keys returns the finished list and registers
 * nothing itself; the caller has to hand it on.
 */
#include "startup/key_bindings.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "editor/actions.hpp"
#include "editor/views/timeline_column.hpp"
#include "shell/home/view/start_actions.hpp"

namespace startup {

namespace {

using editor::views::kAreaKeyContext;
using kinema::kEditorKeyContext;
using shell::home::kStartKeyContext;

// The texts are fixed and parse: a failure is a fault of this table.
gui::KeyBinding key(std::string_view keys, const gui::Action& action, std::string_view context) {
    // The context arrives as a view and is copied into a string of its own for the binding.
    auto binding = gui::KeyBinding::make(keys, action, std::string(context));
    // bind_keys builds its whole list on every call, so one bad text stops the program as soon as
    // the list is made, not when somebody first presses that key.
    if (!binding) {
        std::fprintf(stderr, "a fixed key binding does not parse: %s\n", binding.error().detail().c_str());
        // Unlike an assert, this also stops builds with NDEBUG, so a shortcut cannot go missing
        // unnoticed. The message goes out first because nothing after abort runs.
        std::abort();
    }
    return std::move(*binding);
}

}  // namespace

// bind_keys calls this for both "backspace" and "delete", so the two keys share one action and one
// context and cannot drift apart.
gui::KeyBinding bind_delete_in_area(std::string_view keys) { return key(keys, kinema::Delete{}, kAreaKeyContext); }

// Used for "shift-8" and for "*": on a US layout these are the same press, named once by the key
// and once by the character it types.
gui::KeyBinding bind_add_marker_in_area(std::string_view keys) {
    return key(keys, kinema::AddMarker{}, kAreaKeyContext);
}

// A key text may stand in several contexts but appears only once within each. "cmd-alt-t" is
// NewText in the editor context and TimeRemap in the area context; "cmd-k" is CompSettings in the
// editor and FocusStartSearch on the start screen. Before adding a key, look for its text under
// the same context, and under the others to see what it would compete with.
std::vector<gui::KeyBinding> bind_keys() {
    using namespace kinema;
    using shell::home::FocusStartSearch;
    using shell::home::OpenStartFiles;
    // Keys pressed without a modifier, such as "v" or "space", are all bound in kAreaKeyContext.
    // The start screen lies inside the editor context, so a plain letter bound in
    // kEditorKeyContext would reach there as well, where there is a search to type into. Only
    // combinations with cmd are bound in that wider context.
    return {
        key("cmd-alt-n", NewProject{}, kEditorKeyContext),
        key("cmd-n", NewComp{}, kEditorKeyContext),
        key("cmd-k", CompSettings{}, kEditorKeyContext),
        key("cmd-o", Open{}, kEditorKeyContext),
        key("cmd-s", Save{}, kEditorKeyContext),
        key("cmd-shift-s", SaveAs{}, kEditorKeyContext),
        key("cmd-i", Import{}, kEditorKeyContext),
        key("cmd-shift-e", Export{}, kEditorKeyContext),
        key("cmd-m", RenderQueue{}, kEditorKeyContext),
        key("cmd-alt-s", SaveFrame{}, kEditorKeyContext),
        key("cmd-shift-h", ShowStart{}, kEditorKeyContext),
        key("cmd-z", Undo{}, kEditorKeyContext),
        key("cmd-shift-z", Redo{}, kEditorKeyContext),
        key("cmd-alt-t", NewText{}, kEditorKeyContext),
        key("cmd-y", NewSolid{}, kEditorKeyContext),
        key("cmd-alt-shift-y", NewNull{}, kEditorKeyContext),
        key("cmd-alt-y", NewAdjustment{}, kEditorKeyContext),
        key("cmd-alt-shift-c", NewCamera{}, kEditorKeyContext),
        key("cmd-alt-shift-l", NewLight{}, kEditorKeyContext),
        key("cmd-c", Copy{}, kAreaKeyContext),
        key("cmd-v", Paste{}, kAreaKeyContext),
        key("cmd-d", Duplicate{}, kAreaKeyContext),
        key("cmd-a", SelectAll{}, kAreaKeyContext),
        key("cmd-shift-a", Deselect{}, kAreaKeyContext),
        key("cmd-shift-d", SplitLayer{}, kAreaKeyContext),
        key("cmd-shift-c", Precompose{}, kAreaKeyContext),
        key("cmd-shift-]", BringToFront{}, kAreaKeyContext),
        key("cmd-]", BringForward{}, kAreaKeyContext),
        key("cmd-[", SendBackward{}, kAreaKeyContext),
        key("cmd-shift-[", SendToBack{}, kAreaKeyContext),
        key("cmd-alt-home", CenterAnchor{}, kAreaKeyContext),
        key("cmd-alt-f", FitToComp{}, kAreaKeyContext),
        key("cmd-alt-t", TimeRemap{}, kAreaKeyContext),
        key("cmd-shift-n", NewMask{}, kAreaKeyContext),
        key("cmd-l", ToggleLoop{}, kAreaKeyContext),
        key("cmd-shift-g", ToggleGraph{}, kAreaKeyContext),
        key("cmd-0", Zoom100{}, kEditorKeyContext),
        key("cmd-=", ZoomIn{}, kEditorKeyContext),
        key("cmd--", ZoomOut{}, kEditorKeyContext),
        key("cmd-shift-0", ZoomFit{}, kEditorKeyContext),
        bind_delete_in_area("backspace"),
        bind_delete_in_area("delete"),
        key("space", PlayPause{}, kAreaKeyContext),
        key("left", StepBack{}, kAreaKeyContext),
        key("right", StepForward{}, kAreaKeyContext),
        key("home", GoStart{}, kAreaKeyContext),
        key("end", GoEnd{}, kAreaKeyContext),
        key("j", PrevKey{}, kAreaKeyContext),
        key("k", NextKey{}, kAreaKeyContext),
        key("i", GoLayerIn{}, kAreaKeyContext),
        key("o", GoLayerOut{}, kAreaKeyContext),
        key("alt-[", TrimIn{}, kAreaKeyContext),
        key("alt-]", TrimOut{}, kAreaKeyContext),
        key("[", MoveInHere{}, kAreaKeyContext),
        key("]", MoveOutHere{}, kAreaKeyContext),
        key("b", WorkAreaStart{}, kAreaKeyContext),
        key("n", WorkAreaEnd{}, kAreaKeyContext),
        bind_add_marker_in_area("shift-8"),
        bind_add_marker_in_area("*"),
        key("p", RevealPosition{}, kAreaKeyContext),
        key("s", RevealScale{}, kAreaKeyContext),
        key("r", RevealRotation{}, kAreaKeyContext),
        key("t", RevealOpacity{}, kAreaKeyContext),
        key("a", RevealAnchor{}, kAreaKeyContext),
        key("u", RevealAnimated{}, kAreaKeyContext),
        key("e", RevealEffects{}, kAreaKeyContext),
        key("m", RevealMasks{}, kAreaKeyContext),
        key("l", RevealAudio{}, kAreaKeyContext),
        key("f9", EaseSmooth{}, kAreaKeyContext),
        key("shift-f9", EaseIn{}, kAreaKeyContext),
        key("cmd-shift-f9", EaseOut{}, kAreaKeyContext),
        key("alt-k", AddKeyframe{}, kAreaKeyContext),
        key("=", TimelineZoomIn{}, kAreaKeyContext),
        key("-", TimelineZoomOut{}, kAreaKeyContext),
        key("\\", TimelineFit{}, kAreaKeyContext),
        key("v", ToolSelect{}, kAreaKeyContext),
        key("h", ToolHand{}, kAreaKeyContext),
        key("z", ToolZoom{}, kAreaKeyContext),
        key("w", ToolRotate{}, kAreaKeyContext),
        key("c", ToolOrbit{}, kAreaKeyContext),
        key("y", ToolPanBehind{}, kAreaKeyContext),
        key("cmd-p", ToolPin{}, kAreaKeyContext),
        key("q", ToolRect{}, kAreaKeyContext),
        key("g", ToolPen{}, kAreaKeyContext),
        key("cmd-t", ToolText{}, kAreaKeyContext),
        key("escape", Cancel{}, kAreaKeyContext),
        // The start screen sits inside the editor's context: its own bindings win there.
        key("cmd-f", FocusStartSearch{}, kStartKeyContext),
        key("cmd-k", FocusStartSearch{}, kStartKeyContext),
        key("cmd-o", OpenStartFiles{}, kStartKeyContext),
    };
}

}  // namespace startup
