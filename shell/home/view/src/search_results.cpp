/*
 * Searches tasks, sizes, templates and recent files for the frame's query and lists the hits under
 * a heading per kind. Hits refer to tasks, sizes and templates by index, so the Sources they were
 * made from must stay unchanged until the rows are built; search_results holds both for that time.
 * collect_hits keeps the hits of a kind together, and the headings rely on that. Choosing a row
 * opens the file for a recent hit and runs the item's own action for the others.
 */
#include "shell/home/view/search_results.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui-kit/icon.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"
#include "shell/home/search_hits.hpp"
#include "shell/home/view/open_path_item.hpp"
#include "shell/home/view/start_blocks.hpp"
#include "shell/start_text.hpp"
#include "ui/components/empty.hpp"
#include "ui/text_preset.hpp"

namespace shell::home::view {

namespace {

using Act = std::function<void(gui::Window&, gui::App&)>;

// The sources a frame searches, kept while the rows are built: the hits name their items
// by index.
struct Sources {
    std::vector<StartItem> tasks;
    // Sizes first, then templates, in one index range: with 3 sizes, index 4 is the second
    // template.
    std::vector<StartItem> sizes_and_templates;
};

Sources sources_of(const AppContent& content) {
    Sources sources{content.tasks(), content.new_sizes()};
    // Held in a named vector so that both iterators below belong to the same object and its items
    // can be moved.
    std::vector<StartItem> templates = content.templates();
    sources.sizes_and_templates.insert(sources.sizes_and_templates.end(), std::make_move_iterator(templates.begin()),
                                       std::make_move_iterator(templates.end()));
    return sources;
}

// A query pasted by mistake may be a whole book: only its start is searched, so that folding
// and matching it on every frame cannot freeze the window.
constexpr std::size_t kMostSearchedCharacters = 256;

// Every kind's hits in its own order, the kinds one after the other.
std::vector<SearchHit> collect_hits(std::string_view query, const Sources& sources,
                                    const std::vector<std::filesystem::path>& recent) {
    // Cut first, then trimmed and folded, so folding sees at most 256 characters; leading white
    // space counts towards that limit.
    const learn::FoldedQuery folded(platform::trim_white_space(platform::utf8_prefix(query, kMostSearchedCharacters)));
    // The order here is the order of the groups on screen.
    std::vector<SearchHit> kinds[] = {task_hits(folded, sources.tasks),
                                      template_hits(folded, sources.sizes_and_templates),
                                      recent_file_hits(folded, recent)};
    std::vector<SearchHit> all;
    for (std::vector<SearchHit>& hits : kinds) {
        // Ordered within its kind before joining, so a recent file never moves above a task.
        order_hits(hits);
        all.insert(all.end(), std::make_move_iterator(hits.begin()), std::make_move_iterator(hits.end()));
    }
    return all;
}

// Only for task and template hits: a recent file's index would be looked up in the wrong list, so
// search_results handles that kind first. The reference lasts only as long as the sources.
const StartItem& item_of(const SearchHit& hit, const Sources& sources) {
    return hit.kind == HitKind::Task ? sources.tasks[hit.index] : sources.sizes_and_templates[hit.index];
}

StartText heading_of(HitKind kind) {
    switch (kind) {
        case HitKind::Task: return StartText::StartWithTask;
        case HitKind::Template: return StartText::Templates;
        case HitKind::RecentFile: return StartText::YourFiles;
    }
    // Reached only by a value outside the enumerators above; it gives the function a result on
    // that path too.
    return StartText::YourFiles;
}

gui::Div group_heading(HitKind kind, const ui::Palette& palette) {
    return ui::with_text_style(gui::div(), ui::preset::caption_strong)
        .text_color(palette.text_muted)
        .pt(14)
        .pb(6)
        .px(8)
        .child(std::string(start_text(heading_of(kind))));
}

gui::Div hit_row(const SearchHit& hit, std::size_t i, std::string icon, Act act, const ui::Palette& palette,
                 gui::Window& window, gui::App& app) {
    // The position in the whole list, not within a kind, keeps the ids distinct across groups.
    const gui::ElementId id("hit-" + std::to_string(i));
    gui::Div row = gui::div()
                       .id(id)
                       .flex()
                       .flex_row()
                       .items_center()
                       .h(44)
                       .px(8)
                       .gap(10)
                       .rounded(6)
                       .hover(gui::refine().bg(palette.hover))
                       .role("button")
                       .label(hit.title)
                       .child(gui_kit::icon(std::move(icon), 16))
                       .child(gui::div()
                                  .flex()
                                  .flex_col()
                                  .flex_1()
                                  .min_w(0)
                                  .child(ui::with_text_style(gui::div(), ui::preset::body_strong)
                                             .text_color(palette.text)
                                             .truncate()
                                             .child(hit.title))
                                  .child(ui::with_text_style(gui::div(), ui::preset::caption)
                                             .text_color(palette.text_muted)
                                             .truncate()
                                             .child(hit.body)));
    return activatable(std::move(row), id, std::move(act), window, app);
}

}  // namespace

gui::AnyElement search_results(const StartFrame& frame, gui::Window& window, gui::App& app) {
    const Sources sources = sources_of(frame.content);
    const std::vector<SearchHit> hits = collect_hits(frame.query, sources, frame.recent);
    if (hits.empty()) {
        return ui::components::empty::EmptyState("search-none", "search",
                                                 std::string(start_text(StartText::NothingFound)),
                                                 std::string(start_text(StartText::NothingFoundNote)));
    }

    gui::Div list = gui::div().id("search-results").flex().flex_col().mt(24).gap(2);
    std::optional<HitKind> previous;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const SearchHit& hit = hits[i];
        // previous starts empty and so differs from any kind, which gives the first hit its
        // heading; after that, one is added only where the kind changes.
        if (hit.kind != previous) list.child(group_heading(hit.kind, frame.palette));
        previous = hit.kind;
        if (hit.kind == HitKind::RecentFile) {
            list.child(hit_row(hit, i, "icons/file-text.svg", open_path_item(hit.path), frame.palette, window, app));
            continue;
        }
        const StartItem& item = item_of(hit, sources);
        // Copies the action handle, because the sources and their items are gone by the time the
        // row is activated.
        Act act = [action = item.action](gui::Window& w, gui::App& a) {
            // Either the handle or the function behind it may be empty; activating the row then
            // does nothing.
            if (action && *action) (*action)(w, a);
        };
        list.child(hit_row(hit, i, item.icon, std::move(act), frame.palette, window, app));
    }
    return list;
}

}  // namespace shell::home::view
