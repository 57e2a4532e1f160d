#include "editor/views/context_menu.hpp"

#include <optional>
#include <span>

#include "editor/actions.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/views/menu_overlay.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::views {

namespace {

using model::UiRow;
using ui::components::menu::MenuItem;

// One entry of a context menu; a null id marks a separator.
struct Entry {
    const char* id = nullptr;
    UiRow label{};
    const char* keystroke = nullptr;
    const gui::Action* action = nullptr;
    bool danger = false;
};

template <class A>
const gui::Action* action_of() {
    static const A action;
    return &action;
}

std::vector<MenuItem> items_of(std::span<const Entry> entries) {
    std::vector<MenuItem> items;
    for (const Entry& entry : entries) {
        if (!entry.id) {
            items.push_back(MenuItem::separator());
            continue;
        }
        const auto item = [&entry] {
            return MenuItem::action(entry.id, model::ui_string(entry.label),
                                    controller::run_menu_item_action(*entry.action))
                .danger(entry.danger);
        };
        items.push_back(entry.keystroke ? item().shortcut(entry.keystroke) : item());
    }
    return items;
}

}  // namespace

std::vector<MenuItem> keyframe_menu_items() {
    const Entry entries[] = {
        {"key-smooth", UiRow::MenuSmoothStartAndStop, "f9", action_of<kinema::EaseSmooth>()},
        {"key-in", UiRow::MenuSmoothArrival, nullptr, action_of<kinema::EaseIn>()},
        {"key-out", UiRow::MenuSmoothStart, nullptr, action_of<kinema::EaseOut>()},
        {"key-even", UiRow::MenuEven, nullptr, action_of<kinema::EaseEven>()},
        {"key-jump", UiRow::MenuJump, nullptr, action_of<kinema::EaseJump>()},
        {},
        {"key-copy", UiRow::MenuCopy, "secondary-c", action_of<kinema::Copy>()},
        {"key-reverse", UiRow::MenuReverseKeyframes, nullptr, action_of<kinema::ReverseKeys>()},
        {"key-wiggle", UiRow::MenuWiggleKeyframes, nullptr, action_of<kinema::WigglerDialog>()},
        {},
        {"key-delete", UiRow::MenuDeleteKeyframes, "backspace", action_of<kinema::DeleteKeys>(), true},
    };
    return items_of(entries);
}

std::vector<MenuItem> layer_menu_items() {
    const Entry entries[] = {
        {"menu-duplicate", UiRow::MenuDuplicate, "secondary-d", action_of<kinema::Duplicate>()},
        {"menu-split", UiRow::MenuSplitAtThePlayhead, "secondary-shift-d", action_of<kinema::SplitLayer>()},
        {"menu-precompose", UiRow::MenuMakeACompositionOfTheLayers, "secondary-shift-c",
         action_of<kinema::Precompose>()},
        {},
        {"menu-front", UiRow::MenuBringToFront, "secondary-shift-]", action_of<kinema::BringToFront>()},
        {"menu-back", UiRow::MenuSendToBack, "secondary-shift-[", action_of<kinema::SendToBack>()},
        {},
        {"menu-center", UiRow::MenuPivotToTheMiddle, nullptr, action_of<kinema::CenterAnchor>()},
        {"menu-fit", UiRow::MenuFillTheComposition, nullptr, action_of<kinema::FitToComp>()},
        {"menu-mask", UiRow::MenuNewMask, nullptr, action_of<kinema::NewMask>()},
        {"menu-remap", UiRow::MenuChangeTimeFreely, nullptr, action_of<kinema::TimeRemap>()},
        {"menu-reverse", UiRow::MenuPlayBackwards, nullptr, action_of<kinema::TimeReverse>()},
        {"menu-freeze", UiRow::MenuHoldThisFrame, nullptr, action_of<kinema::FreezeFrame>()},
        {},
        {"menu-delete", UiRow::MenuDelete, "backspace", action_of<kinema::Delete>(), true},
    };
    return items_of(entries);
}

gui::AnyElement context_menu(const Editor& editor, const controller::WeakEditor& weak, gui::App& app) {
    if (!editor.layer_menu) return {};
    std::optional<std::vector<MenuItem>> items;
    if (current_view(editor) == editor.layer_menu->view)
        items = editor.layer_menu_keys ? keyframe_menu_items() : layer_menu_items();
    return menu_overlay("layer-menu", {editor.layer_menu->x, editor.layer_menu->y}, std::move(items), weak,
                        commands::close_layer_menu, app);
}

}  // namespace editor::views
