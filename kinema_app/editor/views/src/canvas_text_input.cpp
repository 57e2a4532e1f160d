#include "editor/views/canvas_text_input.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "editor/commands/canvas_text.hpp"
#include "platform/utf8.hpp"

namespace editor::views {
namespace {

using platform::utf8_char_ceil;

// Both ends of [a, b) moved forward to character starts of `text`, in order.
gui::TextRange snapped(std::string_view text, std::size_t a, std::size_t b) {
    const std::size_t x = utf8_char_ceil(text, a), y = utf8_char_ceil(text, b);
    return {std::min(x, y), std::max(x, y)};
}

class CanvasTextInput final : public gui::InputHandler {
public:
    CanvasTextInput(gui::App& app, controller::WeakEditor editor) : app_(app), editor_(std::move(editor)) {}

    gui::TextRange selected_range() override {
        gui::TextRange range;
        with_edit([&](Editor& e, EditorHost&, std::string_view text) {
            const std::size_t caret = utf8_char_ceil(text, e.text_edit->caret);
            const std::size_t anchor = utf8_char_ceil(text, e.text_edit->anchor);
            range = {std::min(caret, anchor), std::max(caret, anchor), caret < anchor};
        });
        return range;
    }

    std::optional<gui::TextRange> marked_range() override {
        std::optional<gui::TextRange> range;
        with_edit([&](Editor& e, EditorHost&, std::string_view text) {
            if (const auto& m = e.text_edit->marked) range = snapped(text, m->first, m->second);
        });
        return range;
    }

    // Both ends of a range the input method asks for move forward to character starts.
    std::string text_for_range(gui::TextRange range) override {
        std::string found;
        with_edit([&](Editor&, EditorHost&, std::string_view text) {
            const std::size_t start = utf8_char_ceil(text, range.start), end = utf8_char_ceil(text, range.end);
            if (end > start) found = text.substr(start, end - start);
        });
        return found;
    }

    void replace_text(std::optional<gui::TextRange> range, const std::string& replacement) override {
        with_edit([&](Editor& e, EditorHost& host, std::string_view text) {
            const commands::TextRange at = target(e, text, range);
            e.text_edit->marked.reset();
            commands::set_text_at_playhead(e, host, at.first, at.second, commands::typed_characters(replacement));
        });
    }

    void replace_and_mark_text(std::optional<gui::TextRange> range, const std::string& composing,
                               std::optional<gui::TextRange> selection) override {
        with_edit([&](Editor& e, EditorHost& host, std::string_view text) {
            const commands::TextRange at = target(e, text, range);
            const std::optional<commands::TextRange> put =
                commands::set_text_at_playhead(e, host, at.first, at.second, commands::typed_characters(composing));
            if (!e.text_edit) return;
            if (composing.empty()) {
                e.text_edit->marked.reset();
                return;
            }
            // A refused composition leaves the text, and the composition it holds, as they were.
            if (!put) return;
            e.text_edit->marked = *put;
            if (!selection) return;
            // The caret at the start of the selection within the composition, kept inside it.
            const std::optional<std::string_view> edited = commands::text_of_edit(e, host);
            if (!edited) return;
            const std::size_t caret = put->first + std::min(selection->start, put->second - put->first);
            commands::place_text_caret(e, *edited, caret, caret);
        });
    }

    void unmark_text() override {
        with_edit([](Editor& e, EditorHost&, std::string_view) { e.text_edit->marked.reset(); });
    }

    // The caret's place on screen is not known to the editor.
    std::optional<gui::Bounds> bounds_for_range(gui::TextRange) override { return std::nullopt; }

private:
    // Runs `f` inside an update of the editor with the edit's text; nothing without an edit,
    // without its text or without the editor.
    template <class F>
    void with_edit(F&& f) {
        controller::update_editor(app_, editor_, [&](Editor& e, EditorHost& host) {
            const std::optional<std::string_view> text = commands::text_of_edit(e, host);
            if (text) f(e, host, *text);
        });
    }

    // What an edit replaces: `range`, else the composition, else the selection, with its ends
    // where they read back (set_text_at_playhead orders them).
    static commands::TextRange target(const Editor& e, std::string_view text, std::optional<gui::TextRange> range) {
        const TextEdit& edit = *e.text_edit;
        const commands::TextRange ends = range ? commands::TextRange{range->start, range->end}
                                               : edit.marked.value_or(commands::TextRange{edit.caret, edit.anchor});
        return {utf8_char_ceil(text, ends.first), utf8_char_ceil(text, ends.second)};
    }

    gui::App& app_;
    controller::WeakEditor editor_;
};

}  // namespace

std::shared_ptr<gui::InputHandler> canvas_text_input(gui::App& app, controller::WeakEditor editor) {
    return std::make_shared<CanvasTextInput>(app, std::move(editor));
}

}  // namespace editor::views
