/*
 * Defaults the special members of Layer out of line.
 */
#include "model/scene/comp.hpp"

#include <type_traits>

namespace model::scene {

// Layer's moves are declared noexcept, so a throwing move of Source would end the program.
static_assert(std::is_nothrow_move_constructible_v<Source> && std::is_nothrow_move_assignable_v<Source>);

Layer::Layer() = default;
Layer::Layer(const Layer&) = default;
Layer::Layer(Layer&&) noexcept = default;
Layer& Layer::operator=(const Layer&) = default;
Layer& Layer::operator=(Layer&&) noexcept = default;
Layer::~Layer() = default;

}  // namespace model::scene
