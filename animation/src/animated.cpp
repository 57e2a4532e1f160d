/*
 * Defines the copy, move, destroy and compare members of `Animated` out of line and instantiates
 * them for the seven value types, after checking at compile time that their moves cannot throw.
 */
#include "animation/animated.hpp"

#include <type_traits>

namespace animation {

template <class T>
using Forms = decltype(Animated<T>::v);

// Tests the stored member itself, because the `noexcept` on the defaulted moves below would turn a
// throwing member move into std::terminate instead of a compile error.
template <class T>
constexpr bool kMovesSafely =
    std::conjunction_v<std::is_nothrow_move_constructible<Forms<T>>, std::is_nothrow_move_assignable<Forms<T>>>;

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

static_assert(kMovesSafely<double> && kMovesSafely<Angle> && kMovesSafely<Vec2> && kMovesSafely<Vec3> &&
              kMovesSafely<Color> && kMovesSafely<Path> && kMovesSafely<PointList>);

// These must follow the member definitions above; a value type not listed here fails at link time.
template struct Animated<double>;
template struct Animated<Angle>;
template struct Animated<Vec2>;
template struct Animated<Vec3>;
template struct Animated<Color>;
template struct Animated<Path>;
template struct Animated<PointList>;

}  // namespace animation
