#include "model/help_step_texts.hpp"

namespace model::help_step_texts {

TitleAndTip project() { return {"Project", "Compositions and files of this project."}; }

TitleAndTip keyframes() {
    return {"Keyframes",
            "Adds a keyframe at the playhead, or removes the one there. Move the playhead and change the value to "
            "animate."};
}

TitleAndTip animations() { return {"Animations", "Ready-made movement to apply with one click."}; }

TitleAndTip text() { return {"Text", "Types new text or changes text in place."}; }

TitleAndTip animate_text() {
    return {"Animate text",
            "Adds an animator: pick what changes, then move its range to choose which letters it reaches."};
}

TitleAndTip rectangle() { return {"Rectangle", "Draws a shape layer, or a mask on the selected picture layer."}; }

TitleAndTip stencil() { return {"Stencil", "Show this layer only where the layer above it is."}; }

TitleAndTip effects() { return {"Effects", "Looks and changes to add to a layer."}; }

TitleAndTip movement() { return {"Movement", "How the movement speeds up and slows down."}; }

TitleAndTip when_layers_show() {
    return {"When layers show", "Drag the ends of a layer's bar to set when it starts and ends."};
}

TitleAndTip expression() { return {"Expression", "A short script that sets this property's value on every frame."}; }

}  // namespace model::help_step_texts
