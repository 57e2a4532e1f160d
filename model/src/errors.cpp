/*
 * Turns the render and document errors into messages for the user. Each display() visits the
 * variant v and runs the lambda for the alternative it holds. An error that wraps another passes
 * on the inner one's display() unchanged, so a colour error inside a render error inside a
 * document error keeps its own wording.
 */
#include <fmt/format.h>

#include "model/document_error.hpp"
#include "model/render_error.hpp"
#include "platform/overloaded.hpp"

namespace model {

// std::visit needs one return type from all the lambdas, so the fixed text is wrapped in
// std::string.
std::string RenderError::display() const {
    return std::visit(platform::Overloaded{
                          [](const color_core::ColorError& e) { return e.display(); },
                          [](const Invalid& e) { return fmt::format("the composition is invalid: {}", e.text); },
                          [](const TooLarge& e) {
                              return fmt::format("the picture is too large ({} x {} pixels)", e.width, e.height);
                          },
                          [](const DrawFailed& e) { return fmt::format("the frame could not be drawn: {}", e.text); },
                          [](const NestedTooDeeply&) { return std::string("compositions are nested too deeply"); },
                          [](const animation::AnimationError& e) { return e.display(); },
                      },
                      v);
}

// There is no catch-all lambda, so a new alternative needs its own message here.
std::string DocumentError::display() const {
    return std::visit(platform::Overloaded{
                          [](const Invalid& e) { return fmt::format("the project is invalid: {}", e.text); },
                          [](const TooLarge& e) { return fmt::format("the project is too large: {}", e.text); },
                          [](const NoComposition& e) { return fmt::format("the composition {} does not exist", e.id); },
                          [](const Lottie& e) { return fmt::format("the Lottie file could not be read: {}", e.text); },
                          [](const animation::AnimationError& e) { return e.display(); },
                          [](const RenderError& e) { return e.display(); },
                          [](const Json& e) {
                              if (e.line == 0) return e.message;
                              return fmt::format("{} at line {} column {}", e.message, e.line, e.column);
                          },
                      },
                      v);
}

}  // namespace model
