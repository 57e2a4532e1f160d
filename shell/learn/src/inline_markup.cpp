/*
 * Reads the marks in guide text in one pass and yields the text to show, plus runs that tell which
 * parts of it are names or keystrokes. The app mark is replaced by the display name and gets no
 * run. A bracket or key mark without its closer falls through to the plain-text step and is copied
 * as written.
 */
#include "shell/learn/inline_markup.hpp"

#include <algorithm>

#include "shell/app_info.hpp"
#include "ui/kbd.hpp"

namespace shell::learn {

namespace {

constexpr std::string_view kKeyOpen = "{key:";
constexpr std::string_view kAppMark = "{app}";
constexpr std::string_view kNarrowSpace = "\u202F";

}  // namespace

MarkupText parse_inline_markup(std::string_view text) {
    const std::string_view app_name = app().display_name;
    MarkupText out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        // Runs are byte ranges of the output, not the input: "An [] here" gives an empty run from
        // 3 to 3.
        const std::size_t start = out.text.size();
        if (rest.front() == '[') {
            if (const std::size_t close = rest.find(']', 1); close != std::string_view::npos) {
                out.text.append(rest.substr(1, close - 1));
                out.runs.push_back({start, out.text.size(), RunKind::Name});
                at += close + 1;
                continue;
            }
        } else if (rest.starts_with(kKeyOpen)) {
            if (const std::size_t close = rest.find('}', kKeyOpen.size()); close != std::string_view::npos) {
                out.text.append(kNarrowSpace);
                out.text.append(
                    ui::components::kbd::keystroke_glyphs(rest.substr(kKeyOpen.size(), close - kKeyOpen.size())));
                out.text.append(kNarrowSpace);
                // The run takes in both narrow spaces, not just the glyphs.
                out.runs.push_back({start, out.text.size(), RunKind::Keystroke});
                at += close + 1;
                continue;
            }
        } else if (rest.starts_with(kAppMark)) {
            out.text.append(app_name);
            at += kAppMark.size();
            continue;
        }
        // Plain text up to the next place markup may start; no byte of a multi-byte
        // character is "[" or "{", so characters stay whole.
        const std::size_t next = std::min(rest.find_first_of("[{", 1), rest.size());
        // The search for the next mark starts at 1, so at least one byte is taken even when an
        // unclosed "[" stands first; otherwise the loop would never end.
        out.text.append(rest.substr(0, next));
        at += next;
    }
    return out;
}

}  // namespace shell::learn
