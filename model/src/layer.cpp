#include "model/layer.hpp"

namespace model {

Layer::Layer() = default;
Layer::Layer(const Layer&) = default;
Layer::Layer(Layer&&) noexcept = default;
Layer& Layer::operator=(const Layer&) = default;
Layer& Layer::operator=(Layer&&) noexcept = default;
Layer::~Layer() = default;
bool Layer::operator==(const Layer&) const = default;

}  // namespace model
