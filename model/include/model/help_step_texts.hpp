#pragma once
// The title and one-sentence tip of each demonstration step of the learn panel's help
// topics, one accessor per step, read from the catalogue in the current UI language
// whenever the step is shown.

#include <string_view>

namespace model {

struct TitleAndTip {
    std::string_view title;
    std::string_view tip;
    bool operator==(const TitleAndTip&) const = default;
};

using HelpStepTexts = TitleAndTip (*)();

// In the order of the help-topic table.
namespace help_step_texts {
TitleAndTip project();
TitleAndTip keyframes();
TitleAndTip animations();
TitleAndTip text();
TitleAndTip animate_text();
TitleAndTip rectangle();
TitleAndTip stencil();
TitleAndTip effects();
TitleAndTip movement();
TitleAndTip when_layers_show();
TitleAndTip expression();
}  // namespace help_step_texts

}  // namespace model
