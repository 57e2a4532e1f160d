/*
 * Pairs a title with a tip for each help step. Each function names two rows, and the shared helper
 * looks both up through ui_text on every call, so no text is kept here.
 */
#include "model/help_step_texts.hpp"

#include "model/ui_strings.hpp"

namespace model::help_step_texts {

namespace {

// Both parameters have the same type, so swapped arguments would still compile; the title goes
// first, matching the order of the braces.
TitleAndTip texts(UiRow title, UiRow tip) { return {ui_text(title), ui_text(tip)}; }

}  // namespace

TitleAndTip project() { return texts(UiRow::LeftTabProject, UiRow::LeftTabProjectAbout); }
TitleAndTip keyframes() { return texts(UiRow::MenuKeyframes, UiRow::KeyButtonAbout); }
TitleAndTip animations() { return texts(UiRow::LeftTabAnimations, UiRow::LeftTabAnimationsAbout); }
TitleAndTip text() { return texts(UiRow::ToolText, UiRow::ToolTextAbout); }
TitleAndTip animate_text() { return texts(UiRow::MenuAnimateText, UiRow::AnimateTextAbout); }
// The tip comes from the row for shapes in general, not from one for the rectangle.
TitleAndTip rectangle() { return texts(UiRow::ToolRectangle, UiRow::ToolShapeAbout); }
TitleAndTip stencil() { return texts(UiRow::RowStencil, UiRow::StencilAbout); }
TitleAndTip effects() { return texts(UiRow::LeftTabEffects, UiRow::LeftTabEffectsAbout); }
TitleAndTip movement() { return texts(UiRow::Movement, UiRow::MovementAbout); }
TitleAndTip when_layers_show() { return texts(UiRow::WhenLayersShow, UiRow::WhenLayersShowAbout); }
TitleAndTip expression() { return texts(UiRow::ExpressionTitle, UiRow::ExpressionAbout); }

}  // namespace model::help_step_texts
