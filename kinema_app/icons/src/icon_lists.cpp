/*
 * Turns three hand-written lists of icon names into tables of pointers to the vendored drawings,
 * entirely at compile time. Each list passes through drawings(), which looks the names up in
 * kDrawings and stops the build on a miss. The accessors at the end hand the finished tables out
 * as spans, which app_assets.cpp searches and lists. A name that appears in several lists, such as
 * "x", leads to the same Drawing object, so its text is the same whichever table answers. Only the
 * stock table has to be in order.
 */
#include "icon_lists.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "drawings.hpp"

namespace icons {
namespace {

// The vendored drawings of those names; a name with no drawing does not compile.
template <std::size_t N>
consteval std::array<const Drawing*, N> drawings(const std::array<std::string_view, N>& names) {
    // All slots start null, and null is what marks a name as not found yet. The result has one
    // slot per name in the order of the names, so the order of a list is the order of its table.
    std::array<const Drawing*, N> found{};
    for (std::size_t i = 0; i < N; ++i) {
        // Compares each drawing with the name and goes on after a match, so of two drawings with
        // one name the later would be taken. The scan costs nothing at run time because the
        // function is consteval. The stored addresses are valid in a constexpr table only while
        // kDrawings has static storage.
        for (const Drawing& d : kDrawings)
            if (d.name == names[i]) found[i] = &d;
        // Reaching a throw is not allowed in a constant expression, so the compiler rejects the
        // call and points here. No exception can occur in the running program.
        if (!found[i]) throw "no vendored drawing has that name";
    }
    return found;
}

// The written count must change together with the list. One name too many does not compile, while
// a count that is too high fills the end with empty names, which are then looked up like the
// others. The order is free, as the lookup in app_assets.cpp scans this table from the front.
constexpr std::array<std::string_view, 83> kEditorNames{"align-horizontal-justify-center",
                                                        "align-horizontal-justify-end",
                                                        "align-horizontal-justify-start",
                                                        "align-vertical-justify-center",
                                                        "align-vertical-justify-end",
                                                        "align-vertical-justify-start",
                                                        "anchor",
                                                        "arrow-down",
                                                        "arrow-up",
                                                        "audio-lines",
                                                        "blend",
                                                        "box",
                                                        "braces",
                                                        "camera",
                                                        "chart-spline",
                                                        "chevron-down",
                                                        "chevron-right",
                                                        "circle",
                                                        "circle-question-mark",
                                                        "clapperboard",
                                                        "copy",
                                                        "crop",
                                                        "crosshair",
                                                        "diamond",
                                                        "download",
                                                        "eye",
                                                        "eye-off",
                                                        "film",
                                                        "fold-vertical",
                                                        "folder-open",
                                                        "folder-plus",
                                                        "frame",
                                                        "ghost",
                                                        "globe",
                                                        "hand",
                                                        "hexagon",
                                                        "house",
                                                        "image",
                                                        "layers",
                                                        "layout-grid",
                                                        "lightbulb",
                                                        "link",
                                                        "lock",
                                                        "lock-open",
                                                        "maximize-2",
                                                        "monitor-play",
                                                        "mouse-pointer-2",
                                                        "move",
                                                        "music",
                                                        "orbit",
                                                        "pin",
                                                        "pause",
                                                        "pen-tool",
                                                        "play",
                                                        "plus",
                                                        "rectangle-horizontal",
                                                        "redo-2",
                                                        "repeat",
                                                        "rotate-cw",
                                                        "scan",
                                                        "scissors",
                                                        "search",
                                                        "shapes",
                                                        "skip-back",
                                                        "skip-forward",
                                                        "sliders-horizontal",
                                                        "smartphone",
                                                        "sparkles",
                                                        "square",
                                                        "square-dashed",
                                                        "square-stack",
                                                        "star",
                                                        "step-back",
                                                        "step-forward",
                                                        "timer",
                                                        "trash",
                                                        "triangle-alert",
                                                        "type",
                                                        "undo-2",
                                                        "volume-2",
                                                        "x",
                                                        "zoom-in",
                                                        "zoom-out"};
// Takes its length from the name list, so only the count above needs editing when a name is added.
constexpr std::array<const Drawing*, kEditorNames.size()> kEditor = drawings(kEditorNames);

// Names may repeat those of the editor list, as "lock" and "house" do, or repeat within the list,
// as "lock-keyhole" does. A repeat only takes up another slot: loading stops at the first match,
// and listing removes the duplicates. The order is free here too.
constexpr std::array<std::string_view, 36> kStartNames{"sun-moon",
                                                       "mail",
                                                       "sliders-horizontal",
                                                       "monitor",
                                                       "link-2",
                                                       "unlink",
                                                       "lock",
                                                       "lock-keyhole",
                                                       "lock-open",
                                                       "rotate-ccw",
                                                       "x",
                                                       "graduation-cap",
                                                       "house",
                                                       "layout-template",
                                                       "package",
                                                       "blend",
                                                       "compass",
                                                       "circle-alert",
                                                       "lock-keyhole",
                                                       "hard-drive-download",
                                                       "circle",
                                                       "clock",
                                                       "lightbulb",
                                                       "list-ordered",
                                                       "settings",
                                                       "file-text",
                                                       "chevrons-up-down",
                                                       "inbox",
                                                       "external-link",
                                                       "book-open",
                                                       "circle-check",
                                                       "chevron-left",
                                                       "info",
                                                       "sun",
                                                       "moon",
                                                       "bot"};
// The length is written out again and must equal the count of kStartNames, since arrays of
// different lengths do not convert into each other.
constexpr std::array<const Drawing*, 36> kStart = drawings(kStartNames);

// Those the kit's widgets ask for: check marks of menus and check lists (check), chevrons of
// submenus, sections and panel tabs, close buttons (x), the overflow row (ellipsis), the menu
// strip (menu), a slider's reset (rotate-ccw) and toasts (circle-alert).
constexpr std::array<std::string_view, 8> kStockNames{"check",    "chevron-down", "chevron-right", "circle-alert",
                                                      "ellipsis", "menu",         "rotate-ccw",    "x"};
// As with the start table, the 8 here and the 8 of kStockNames have to change together.
constexpr std::array<const Drawing*, 8> kStock = drawings(kStockNames);
// Guards the binary search in app_assets.cpp, which could miss icons in an unsorted table. The
// order is that of the paths, not the names, and the two can differ: a hyphen sorts before a full
// stop, so "icons/link-2.svg" comes before "icons/link.svg" although "link" comes before "link-2".
// A new "circle" would therefore have to follow "circle-alert" in the name list, or the build
// stops here.
static_assert(std::is_sorted(kStock.begin(), kStock.end(),
                             [](const Drawing* a, const Drawing* b) { return a->path < b->path; }));

}  // namespace

// The table is a constant at namespace scope, so the span stays valid for the whole run and
// callers may keep it. Returning a span also hides the table's length from the type, which lets
// callers loop over tables of different sizes together.
std::span<const Drawing* const> editor_icons() { return kEditor; }
std::span<const Drawing* const> start_icons() { return kStart; }
// Callers may rely on this span being sorted by path; the other two promise no order.
std::span<const Drawing* const> stock_icons() { return kStock; }

}  // namespace icons
