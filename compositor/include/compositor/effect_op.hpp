#pragma once
// The compositor's effect operations, declared once.
//
// An operation is one struct under compositor/ops/: its payload (the effect's parameters,
// evaluated for the frame), its `name`, its field rows `fields()` (ops/fields.hpp: each
// field's cache key, range and reading from the effect), the effect kinds it is made from
// when its name is none of them (`made_from`), its CPU kernel `apply` and, when it needs
// room around the picture, its `margin` rule. Its place in `EffectOpKinds` below is its kind
// index. Adding an operation is writing its struct and adding it to `EffectOpKinds`; adding a
// field is its member and its row.
//
// Kernels are stateless and never fail: a kernel clamps its own parameters and leaves the
// picture untouched when they leave nothing to do. `apply` gets a four-channel picture
// (linear light, premultiplied) that the caller holds alone, runs its rows on the worker
// pool and returns when every row is done; it never changes the picture's size.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <utility>
#include <variant>

#include "compositor/effect_context.hpp"
#include "compositor/ops/blur.hpp"
#include "compositor/ops/colour.hpp"
#include "compositor/ops/distort.hpp"
#include "compositor/ops/generate.hpp"
#include "compositor/ops/refine.hpp"
#include "compositor/ops/reveal.hpp"
#include "compositor/ops/stylize.hpp"
#include "compositor/shared_image.hpp"

namespace compositor {

namespace ops {

// Time effects act when the composition is evaluated; here they change nothing.
struct Timing {
    static constexpr std::string_view name = "timing";
    static constexpr auto made_from = effect_kinds("echo", "posterize-time", "cutout");
    static constexpr auto fields() { return std::tuple{}; }
    void apply(FloatImage&, const EffectContext&) const {}
    bool operator==(const Timing&) const = default;
};

}  // namespace ops

using EffectOpKinds =
    std::variant<ops::Blur, ops::DirectionalBlur, ops::ColorCorrect, ops::Levels, ops::Curves, ops::DropShadow,
                 ops::Glow, ops::Sharpen, ops::ChromaKey, ops::Lut, ops::Fill, ops::Mosaic, ops::Posterize,
                 ops::FindEdges, ops::Noise, ops::BlackWhite, ops::Sepia, ops::Invert, ops::Colorize, ops::LumaKey,
                 ops::Twirl, ops::Bulge, ops::Mirror, ops::Vignette, ops::Letterbox, ops::BlurArea, ops::Tone,
                 ops::RadialBlur, ops::BoxBlur, ops::ToneMap, ops::PhotoFilter, ops::DizoreTile, ops::Outline,
                 ops::WaveWarp, ops::Turbulence, ops::Offset, ops::CornerPin, ops::Puppet, ops::Reposition, ops::Paint,
                 ops::Particles, ops::Timecode, ops::LensFlare, ops::Choker, ops::Bevel, ops::Median, ops::Denoise,
                 ops::Timing, ops::Wipe>;

// One operation. Its copies, moves and comparison are defined once, out of line: the
// variant's are costly to build in every file that copies a list of operations.
struct EffectOp : EffectOpKinds {
    using EffectOpKinds::EffectOpKinds;
    using EffectOpKinds::operator=;

    EffectOp();
    EffectOp(const EffectOp&);
    EffectOp(EffectOp&&) noexcept;
    EffectOp& operator=(const EffectOp&);
    EffectOp& operator=(EffectOp&&) noexcept;
    ~EffectOp();
    bool operator==(const EffectOp&) const;
};

inline constexpr std::size_t kEffectOpKinds = std::variant_size_v<EffectOpKinds>;

namespace detail {

template <std::size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> op_names(std::index_sequence<I...>) {
    return {std::variant_alternative_t<I, EffectOpKinds>::name...};
}

}  // namespace detail

// The operations' names, by kind index.
inline constexpr std::array<std::string_view, kEffectOpKinds> kEffectOpNames =
    detail::op_names(std::make_index_sequence<kEffectOpKinds>{});

// The CPU kernel of one operation: a view of its payload, valid while the op lives.
class EffectKernel {
public:
    explicit EffectKernel(const EffectOp& op) : op_(&op) {}

    std::size_t kind() const { return op_->index(); }
    std::string_view name() const { return kEffectOpNames[op_->index()]; }
    // Pixels of room the kernel needs on every side; 0 for kinds without a rule of their own.
    std::uint64_t margin(const EffectContext& context) const;
    // A picture that is not a whole four-channel picture is left alone.
    void apply(FloatImage& picture, const EffectContext& context) const;

private:
    const EffectOp* op_;
};

inline EffectKernel effect_kernel(const EffectOp& op) { return EffectKernel(op); }

// What a failed test check prints of an operation: its name.
void PrintTo(const EffectOp& op, std::ostream* out);

}  // namespace compositor
