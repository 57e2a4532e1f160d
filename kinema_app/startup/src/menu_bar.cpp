#include "startup/menu_bar.hpp"

#include <string>
#include <utility>
#include <vector>

#include "editor/actions.hpp"
#include "model/ui_text.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/ai_connect_text.hpp"
#include "shell/app_info.hpp"
#include "shell/core_text.hpp"
#include "shell/preference_store.hpp"
#include "ui/components/appearance.hpp"

namespace startup {

namespace {

using gui::Menu;
using gui::MenuItem;
using shell::CoreText;

std::string row(std::uint16_t r) { return std::string(model::UiText{r}()); }
std::string core(CoreText text) { return std::string(shell::core_text(text)); }

MenuItem item(std::string text, const gui::Action& action) { return MenuItem::action_item(std::move(text), action); }
MenuItem item(std::uint16_t r, const gui::Action& action) { return item(row(r), action); }
MenuItem item(CoreText text, const gui::Action& action) { return item(core(text), action); }
MenuItem separator() { return MenuItem::separator(); }

// "Services", "Hide Others" and "Show All" have nothing to do on this desktop.
Menu application_menu() {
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
    MenuItem close = item(CoreText::Close, shell::CloseDocument{});
    close.disabled = !close_document_handled;
    return {core(CoreText::File),
            false,
            {item(689, NewProject{}), item(910, ShowStart{}), item(699, Open{}), item(700, OpenDemo{}), separator(),
             item(602, Import{}), item(803, Relink{}), separator(), std::move(close), item(849, Save{}),
             item(850, SaveAs{}), separator(), item(185, Export{}), item(817, RenderQueue{}), item(851, SaveFrame{})}};
}

Menu edit_menu() {
    using namespace kinema;
    return {row(664),
            false,
            {item(1107, Undo{}), item(799, Redo{}), separator(), item(136, Copy{}), item(706, Paste{}),
             item(163, Duplicate{}), item(924, SplitLayer{}), item(149, Delete{}), separator(), item(862, SelectAll{}),
             item(161, Deselect{})}};
}

Menu composition_menu() {
    using namespace kinema;
    return {row(663),
            false,
            {item(682, NewComp{}), item(133, CompSettings{}), separator(), item(718, Precompose{}),
             item(1106, TrimToWorkArea{}), item(7, AddMarker{}), separator(), item(124, ClearPreview{})}};
}

Menu layer_menu() {
    using namespace kinema;
    return {row(665),
            false,
            {item(692, NewText{}),
             item(690, NewShape{}),
             item(691, NewSolid{}),
             item(688, NewNull{}),
             item(680, NewAdjustment{}),
             item(681, NewCamera{}),
             item(685, NewLight{}),
             item(686, NewMask{}),
             separator(),
             item(111, BringToFront{}),
             item(110, BringForward{}),
             item(864, SendBackward{}),
             item(863, SendToBack{}),
             separator(),
             item(120, CenterAnchor{}),
             item(204, FitToComp{}),
             item(826, ResetTransform{}),
             separator(),
             item(1052, TimeRemap{}),
             item(1053, TimeReverse{}),
             item(257, FreezeFrame{}),
             item(1012, StretchDialog{}),
             separator(),
             item(1104, TrimIn{}),
             item(1105, TrimOut{})}};
}

Menu animation_menu() {
    using namespace kinema;
    return {row(662),
            false,
            {item(3, AddKeyframe{}), item(151, DeleteKeys{}), separator(), item(170, EaseSmooth{}), item(166, EaseIn{}),
             item(168, EaseOut{}), item(165, EaseEven{}), item(167, EaseJump{}), separator(), item(827, ReverseKeys{}),
             item(1123, WigglerDialog{}), separator(), item(720, PrevKey{}), item(694, NextKey{}),
             item(907, RevealAnimated{}), item(145, ToggleGraph{})}};
}

Menu appearance_menu(shell::AppearanceMode current) {
    using shell::AppearanceMode;
    Menu menu{core(CoreText::Appearance), false, {}};
    for (const auto& [text, mode] : {std::pair{CoreText::AppearanceSystem, AppearanceMode::System},
                                     std::pair{CoreText::AppearanceLight, AppearanceMode::Light},
                                     std::pair{CoreText::AppearanceDark, AppearanceMode::Dark}}) {
        MenuItem choice = item(text, shell::SetAppearance(mode));
        choice.checked = mode == current;
        menu.items.push_back(std::move(choice));
    }
    return menu;
}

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
              {item(713, PlayPause{}), item(640, ToggleLoop{}), separator(), item(1128, ZoomIn{}),
               item(1129, ZoomOut{}), item(1127, ZoomFit{}), item(1126, Zoom100{}), separator(),
               item(581, ToggleGrid{}), item(828, ToggleSafe{}), item(122, ToggleChecker{}), item(801, ToggleRegion{}),
               item(259, FullScreen{}), separator(), MenuItem::sub(appearance_menu(appearance))}};
    if (ai_connect != AiConnectMenu::NoSession) {
        menu.items.push_back(separator());
        menu.items.push_back(MenuItem::sub(ai_connect_menu(ai_connect == AiConnectMenu::On)));
    }
    return menu;
}

// The platform lists the open windows after the last separator.
Menu window_menu() {
    return {core(CoreText::Window),
            false,
            {item(CoreText::Minimize, shell::Minimize{}), item(CoreText::Zoom, shell::ZoomWindow{}), separator()}};
}

}  // namespace

void build_menu_bar(gui::App& app, const MenuBarState& state) {
    std::vector<Menu> menus;
    menus.push_back(application_menu());
    menus.push_back(file_menu(state.close_document_handled));
    menus.push_back(edit_menu());
    menus.push_back(composition_menu());
    menus.push_back(layer_menu());
    menus.push_back(animation_menu());
    const ui::AppearanceSetting* appearance = app.try_global<ui::AppearanceSetting>();
    menus.push_back(view_menu(appearance != nullptr ? appearance->mode : shell::AppearanceMode::System, state.ai_connect));
    menus.push_back(window_menu());
    app.set_menus(std::move(menus));
}

}  // namespace startup
