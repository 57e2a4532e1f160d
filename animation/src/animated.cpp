#include "animation/animated.hpp"

namespace animation {

template <class T>
Animated<T>::Animated(const Animated&) = default;
template <class T>
Animated<T>::Animated(Animated&&) noexcept = default;
template <class T>
Animated<T>& Animated<T>::operator=(const Animated&) = default;
template <class T>
Animated<T>& Animated<T>::operator=(Animated&&) noexcept = default;
template <class T>
Animated<T>::~Animated() = default;
template <class T>
bool Animated<T>::operator==(const Animated&) const = default;

template struct Animated<double>;
template struct Animated<Angle>;
template struct Animated<Vec2>;
template struct Animated<Vec3>;
template struct Animated<Color>;
template struct Animated<Path>;
template struct Animated<PointList>;

}  // namespace animation
