/*
 * Transforms a path by applying the affine map to its list of elements and wrapping the result in
 * a new path.
 */
#include "model/vector/geometry.hpp"

namespace model::vector {

BezierPath apply(const Affine& t, const BezierPath& path) { return {apply(t, path.elements)}; }

}  // namespace model::vector
