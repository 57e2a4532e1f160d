/*
 * Turns each kind of error into a one-line message, adding the stored detail where the message
 * quotes the offending text.
 */
#include "gui/error.hpp"

namespace gui {

std::string GuiError::display() const {
    switch (kind_) {
        case Kind::WindowFailed: return "the window could not be opened";
        case Kind::BadKeystroke: return "not a keystroke: " + detail_;
        case Kind::BadButtons: return "an alert takes one to three buttons";
        case Kind::TooDeep: return "the element tree is deeper than 512 levels: what lies deeper is not shown";
        case Kind::AssetNotFound: return "could not find asset at path \"" + detail_ + "\"";
    }
    // A kind without a case above gives an empty message.
    return {};
}

}  // namespace gui
