/*
 * Wraps the editor's text-input handler for one painted frame. Queries about the text and edits to
 * it go straight to the wrapped handler, while the caret rectangle is answered from a value fixed
 * at construction. The painter builds a new wrapper each time it binds text input, so the
 * rectangle is as fresh as that paint.
 */
#include "placed_text_input.hpp"

#include <utility>

namespace editor::paint {

namespace {

class PlacedTextInput final : public gui::InputHandler {
public:
    // `input` must hold a handler, because the forwarding methods dereference it without a test;
    // bind_text_input checks it before calling the factory.
    PlacedTextInput(std::shared_ptr<gui::InputHandler> input, std::optional<gui::Bounds> caret)
        : input_(std::move(input)), caret_(caret) {}

    gui::TextRange selected_range() override { return input_->selected_range(); }
    std::optional<gui::TextRange> marked_range() override { return input_->marked_range(); }
    std::string text_for_range(gui::TextRange range) override { return input_->text_for_range(range); }
    void replace_text(std::optional<gui::TextRange> range, const std::string& text) override {
        input_->replace_text(range, text);
    }
    void replace_and_mark_text(std::optional<gui::TextRange> range, const std::string& text,
                               std::optional<gui::TextRange> selection) override {
        input_->replace_and_mark_text(range, text, selection);
    }
    void unmark_text() override { input_->unmark_text(); }
    // The input method asks only where the caret is.
    std::optional<gui::Bounds> bounds_for_range(gui::TextRange) override { return caret_; }

private:
    std::shared_ptr<gui::InputHandler> input_;
    std::optional<gui::Bounds> caret_;
};

}  // namespace

std::shared_ptr<gui::InputHandler> placed_text_input(std::shared_ptr<gui::InputHandler> input,
                                                     std::optional<gui::Bounds> caret) {
    return std::make_shared<PlacedTextInput>(std::move(input), caret);
}

}  // namespace editor::paint
