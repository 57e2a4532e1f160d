/*
 * Passes an effect's margin and apply calls on to whichever operation the kernel's variant holds,
 * after turning away pictures that are empty or fail the RGBA check.
 */
#include <concepts>

#include "compositor/effect_op.hpp"
#include "rows.hpp"

namespace compositor {

std::uint64_t EffectKernel::margin(const EffectContext& context) const {
    return std::visit(
        [&](const auto& op) -> std::uint64_t {
            // An operation needs no margin method; one that returns another type than
            // std::uint64_t also counts as 0.
            if constexpr (requires {
                              { op.margin(context) } -> std::same_as<std::uint64_t>;
                          }) {
                return op.margin(context);
            } else {
                return 0;
            }
        },
        *op_);
}

void EffectKernel::apply(FloatImage& picture, const EffectContext& context) const {
    if (!pictures::holds_rgba(picture) || picture.samples.empty()) return;
    std::visit([&](const auto& op) { op.apply(picture, context); }, *op_);
}

}  // namespace compositor
