// The Templates page: five of the built-in templates, each opened as a new document.
#include <array>
#include <string>
#include <string_view>

#include "document/templates/template_kind.hpp"
#include "editor/commands/new_documents.hpp"
#include "editor/controller/editor_content.hpp"
#include "editor_action.hpp"
#include "model/ui_strings.hpp"

namespace editor::controller {

namespace {

using document::TemplateKind;

struct TemplateCard {
    std::string_view id;  // the page's own; the task list names the templates otherwise
    TemplateKind kind;
    std::string_view icon;
};

// In the order shown; the web logo is offered only as a task.
constexpr std::array<TemplateCard, 5> kTemplateCards{{
    {"title", TemplateKind::VideoTitle, "icons/type.svg"},
    {"logo", TemplateKind::Logo, "icons/hexagon.svg"},
    {"lower-third", TemplateKind::LowerThird, "icons/rectangle-horizontal.svg"},
    {"social", TemplateKind::Social, "icons/smartphone.svg"},
    {"intro", TemplateKind::Intro, "icons/clapperboard.svg"},
}};

constexpr std::string_view kTemplateKeywords = "template";

}  // namespace

std::vector<shell::StartItem> EditorContent::templates() const {
    std::vector<shell::StartItem> items;
    items.reserve(kTemplateCards.size());
    for (const TemplateCard& card : kTemplateCards) {
        const document::TemplateInfo* info = document::template_info(card.kind);
        items.push_back({std::string(card.id), model::ui_string(info->name), model::ui_string(info->summary),
                         std::string(kTemplateKeywords), editor_action([kind = card.kind](Editor& e, EditorHost& h) {
                             commands::new_from_template(e, h, kind);
                         }),
                         std::string(card.icon)});
    }
    return items;
}

}  // namespace editor::controller
