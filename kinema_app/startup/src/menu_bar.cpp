/*
 * Builds the whole menu bar and hands it to the app in one call. Each menu has its own function,
 * which pairs a text with the action sent when the item is chosen; the item overloads turn the
 * editor's and the shell's text keys into strings on the way. Most menus are fixed, while the File
 * and View menus also depend on the MenuBarState passed in and on the app's appearance setting.
 * The result is a snapshot: when any of these change, build_menu_bar has to run again.
 */
#include "startup/menu_bar.hpp"

#include <string>
#include <utility>
#include <vector>

#include "editor/actions.hpp"
#include "model/ui_strings.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/ai_connect_text.hpp"
#include "shell/app_info.hpp"
#include "shell/core_text.hpp"
#include "shell/preference_store.hpp"
#include "ui/appearance.hpp"

namespace startup {

namespace {

using gui::Menu;
using gui::MenuItem;
using model::UiRow;
using shell::CoreText;

// Editor texts come from the model's table and shell texts from core below; the enum type of the
// argument picks the matching item overload.
std::string row(UiRow r) { return model::ui_string(r); }
std::string core(CoreText text) { return std::string(shell::core_text(text)); }

// The other two overloads end here, so this is the one place where an action item is made.
MenuItem item(std::string text, const gui::Action& action) { return MenuItem::action_item(std::move(text), action); }
MenuItem item(UiRow r, const gui::Action& action) { return item(row(r), action); }
MenuItem item(CoreText text, const gui::Action& action) { return item(core(text), action); }
MenuItem separator() { return MenuItem::separator(); }

// "Services", "Hide Others" and "Show All" have nothing to do on this desktop.
Menu application_menu() {
    // About, Hide and Quit have placeholders for the app in their texts and must go through this;
    // the other items here use the shell's text as it is.
    const auto filled = [](CoreText text) { return shell::fill_app_placeholders(shell::core_text(text)); };
    return {std::string(shell::app().display_name),
            false,
            {item(filled(CoreText::About), shell::About{}), item(CoreText::Settings, shell::OpenSettings{}),
             item(CoreText::CheckForUpdates, shell::CheckForUpdates{}),
             item(CoreText::ContactSupport, shell::ContactSupport{}), separator(),
             item(filled(CoreText::Hide), shell::Hide{}), separator(), item(filled(CoreText::Quit), shell::Quit{})}};
}

Menu file_menu(bool close_document_handled) {
    using namespace kinema;
    // Made ahead of the list because its disabled flag has to be set before it goes in.
    MenuItem close = item(CoreText::Close, shell::CloseDocument{});
    // The state says whether closing is handled and the item wants the opposite: false in the
    // state gives a greyed item that keeps its place in the menu.
    close.disabled = !close_document_handled;
    return {core(CoreText::File),
            false,
            {item(UiRow::MenuNewProject, NewProject{}), item(UiRow::MenuStartScreen, ShowStart{}),
             item(UiRow::MenuOpen, Open{}), item(UiRow::MenuOpenTheDemoProject, OpenDemo{}), separator(),
             item(UiRow::MenuImport, Import{}), item(UiRow::MenuFindMovedFiles, Relink{}), separator(),
             std::move(close), item(UiRow::MenuSave, Save{}), item(UiRow::MenuSaveAs, SaveAs{}), separator(),
             item(UiRow::MenuExport, Export{}), item(UiRow::MenuExports, RenderQueue{}),
             item(UiRow::MenuSaveThisFrame, SaveFrame{})}};
}

// Every action here is also bound to a key in bind_keys, so an action replaced in one place has to
// be replaced in the other, or menu and key will do different things.
Menu edit_menu() {
    using namespace kinema;
    return {row(UiRow::MenuEdit),
            false,
            {item(UiRow::MenuUndo, Undo{}), item(UiRow::MenuRedo, Redo{}), separator(), item(UiRow::MenuCopy, Copy{}),
             item(UiRow::MenuPaste, Paste{}), item(UiRow::MenuDuplicate, Duplicate{}),
             item(UiRow::MenuSplitAtThePlayhead, SplitLayer{}), item(UiRow::MenuDelete, Delete{}), separator(),
             item(UiRow::MenuSelectAll, SelectAll{}), item(UiRow::MenuSelectNone, Deselect{})}};
}

// TrimToWorkArea and ClearPreview have no key in bind_keys; for them this menu is the counterpart
// of no shortcut.
Menu composition_menu() {
    using namespace kinema;
    return {row(UiRow::MenuComposition),
            false,
            {item(UiRow::MenuNewComposition, NewComp{}), item(UiRow::MenuCompositionSettings, CompSettings{}),
             separator(), item(UiRow::MenuMakeACompositionOfTheLayers, Precompose{}),
             item(UiRow::MenuTrimToTheWorkArea, TrimToWorkArea{}), item(UiRow::MenuAddMarker, AddMarker{}), separator(),
             item(UiRow::MenuClearPreviewMemory, ClearPreview{})}};
}

// Text keys and action names often differ: MenuNewHelper sends NewNull, MenuPivotToTheMiddle sends
// CenterAnchor, and MenuStartHere and MenuEndHere send TrimIn and TrimOut. Search by action to
// find what an item does.
Menu layer_menu() {
    using namespace kinema;
    return {row(UiRow::MenuLayer),
            false,
            {item(UiRow::MenuNewText, NewText{}),
             item(UiRow::MenuNewShape, NewShape{}),
             item(UiRow::MenuNewSolidColour, NewSolid{}),
             item(UiRow::MenuNewHelper, NewNull{}),
             item(UiRow::MenuNewAdjustmentLayer, NewAdjustment{}),
             item(UiRow::MenuNewCamera, NewCamera{}),
             item(UiRow::MenuNewLight, NewLight{}),
             item(UiRow::MenuNewMask, NewMask{}),
             separator(),
             item(UiRow::MenuBringToFront, BringToFront{}),
             item(UiRow::MenuBringForward, BringForward{}),
             item(UiRow::MenuSendBackward, SendBackward{}),
             item(UiRow::MenuSendToBack, SendToBack{}),
             separator(),
             item(UiRow::MenuPivotToTheMiddle, CenterAnchor{}),
             item(UiRow::MenuFillTheComposition, FitToComp{}),
             item(UiRow::MenuResetPositionAndSize, ResetTransform{}),
             separator(),
             item(UiRow::MenuChangeTimeFreely, TimeRemap{}),
             item(UiRow::MenuPlayBackwards, TimeReverse{}),
             item(UiRow::MenuHoldThisFrame, FreezeFrame{}),
             item(UiRow::MenuChangeSpeed, StretchDialog{}),
             separator(),
             item(UiRow::MenuStartHere, TrimIn{}),
             item(UiRow::MenuEndHere, TrimOut{})}};
}

// The easing pairs are easy to swap: arriving smoothly is EaseIn and starting smoothly is EaseOut,
// as seen from the keyframe rather than from the movement between two keyframes.
Menu animation_menu() {
    using namespace kinema;
    return {row(UiRow::MenuAnimation),
            false,
            {item(UiRow::MenuAddKeyframe, AddKeyframe{}), item(UiRow::MenuDeleteKeyframes, DeleteKeys{}), separator(),
             item(UiRow::MenuSmoothStartAndStop, EaseSmooth{}), item(UiRow::MenuSmoothArrival, EaseIn{}),
             item(UiRow::MenuSmoothStart, EaseOut{}), item(UiRow::MenuEven, EaseEven{}),
             item(UiRow::MenuJump, EaseJump{}), separator(), item(UiRow::MenuReverseKeyframes, ReverseKeys{}),
             item(UiRow::MenuWiggleKeyframes, WigglerDialog{}), separator(),
             item(UiRow::MenuPreviousKeyframe, PrevKey{}), item(UiRow::MenuNextKeyframe, NextKey{}),
             item(UiRow::MenuOnlyAnimated, RevealAnimated{}), item(UiRow::MenuCurves, ToggleGraph{})}};
}

Menu appearance_menu(shell::AppearanceMode current) {
    using shell::AppearanceMode;
    Menu menu{core(CoreText::Appearance), false, {}};
    // Text and mode travel as a pair, so the order of the menu can change without a tick landing
    // on the wrong item.
    for (const auto& [text, mode] : {std::pair{CoreText::AppearanceSystem, AppearanceMode::System},
                                     std::pair{CoreText::AppearanceLight, AppearanceMode::Light},
                                     std::pair{CoreText::AppearanceDark, AppearanceMode::Dark}}) {
        MenuItem choice = item(text, shell::SetAppearance(mode));
        // At most one item is ticked. With Dark as the current mode, the comparison gives false,
        // false, true.
        choice.checked = mode == current;
        menu.items.push_back(std::move(choice));
    }
    return menu;
}

// The first item's text names what choosing it will do, not the present state: with on true it
// reads as TurnOff. The action is the same toggle both ways, so a menu not rebuilt after a change
// would show the wrong text.
Menu ai_connect_menu(bool on) {
    const auto text = [](shell::AiConnectText t) { return std::string(shell::ai_connect_text(t)); };
    using shell::AiConnectText;
    return {text(AiConnectText::Title),
            false,
            {item(text(on ? AiConnectText::TurnOff : AiConnectText::TurnOn), shell::ToggleAiConnect{}),
             item(text(AiConnectText::Settings), shell::AiConnectSettings{})}};
}

Menu view_menu(shell::AppearanceMode appearance, AiConnectMenu ai_connect) {
    using namespace kinema;
    Menu menu{core(CoreText::View),
              false,
              {item(UiRow::MenuPlay, PlayPause{}), item(UiRow::MenuLoop, ToggleLoop{}), separator(),
               item(UiRow::MenuZoomIn, ZoomIn{}), item(UiRow::MenuZoomOut, ZoomOut{}), item(UiRow::MenuFit, ZoomFit{}),
               item(UiRow::MenuActualSize, Zoom100{}), separator(), item(UiRow::MenuGrid, ToggleGrid{}),
               item(UiRow::MenuSafeAreas, ToggleSafe{}), item(UiRow::MenuTransparencyGrid, ToggleChecker{}),
               item(UiRow::MenuDrawOnlyPart, ToggleRegion{}), item(UiRow::MenuFullScreen, FullScreen{}), separator(),
               MenuItem::sub(appearance_menu(appearance))}};
    // Without a session the separator is left out together with the submenu, so that the menu does
    // not end in a bare line.
    if (ai_connect != AiConnectMenu::NoSession) {
        menu.items.push_back(separator());
        // Only On counts as on; any other state that gets this far offers TurnOn.
        menu.items.push_back(MenuItem::sub(ai_connect_menu(ai_connect == AiConnectMenu::On)));
    }
    return menu;
}

// The platform lists the open windows after the last separator.
Menu window_menu() {
    // The separator must stay the last item, even though nothing follows it here.
    return {core(CoreText::Window),
            false,
            {item(CoreText::Minimize, shell::Minimize{}), item(CoreText::Zoom, shell::ZoomWindow{}), separator()}};
}

}  // namespace

// The order of the pushes is the order of the menus in the bar.
void build_menu_bar(gui::App& app, const MenuBarState& state) {
    std::vector<Menu> menus;
    menus.push_back(application_menu());
    menus.push_back(file_menu(state.close_document_handled));
    menus.push_back(edit_menu());
    menus.push_back(composition_menu());
    menus.push_back(layer_menu());
    menus.push_back(animation_menu());
    // The setting may not have been stored yet; the pointer is then null and the System choice
    // gets the tick.
    const ui::AppearanceSetting* appearance = app.try_global<ui::AppearanceSetting>();
    menus.push_back(view_menu(appearance != nullptr ? appearance->mode : shell::AppearanceMode::System, state.ai_connect));
    menus.push_back(window_menu());
    app.set_menus(std::move(menus));
}

}  // namespace startup
