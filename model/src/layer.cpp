/*
 * Gives Layer its defaulted copies, moves, destructor and equality, defined out of line.
 */
#include "model/layer.hpp"

#include <type_traits>

namespace model {

// Layer's moves are noexcept, so a throwing move of its content would end the program.
static_assert(std::is_nothrow_move_constructible_v<Content> && std::is_nothrow_move_assignable_v<Content>);

Layer::Layer() = default;
Layer::Layer(const Layer&) = default;
Layer::Layer(Layer&&) noexcept = default;
Layer& Layer::operator=(const Layer&) = default;
Layer& Layer::operator=(Layer&&) noexcept = default;
Layer::~Layer() = default;
bool Layer::operator==(const Layer&) const = default;

}  // namespace model
