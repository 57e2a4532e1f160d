// The parameters of the kinds from "box-blur" to "gradient-ramp".

#include "read/effect_fields.hpp"

namespace model::effect_fields {
namespace {

using namespace effects;

constexpr Param<BoxBlur> kBoxBlur[] = {
    required<&BoxBlur::radius>("radius"),
};

constexpr Param<Tint> kTint[] = {
    required<&Tint::black>("black"),
    required<&Tint::white>("white"),
    defaulted<&Tint::amount, 1>("amount"),
};

constexpr Param<Tritone> kTritone[] = {
    required<&Tritone::shadows>("shadows"),
    required<&Tritone::midtones>("midtones"),
    required<&Tritone::highlights>("highlights"),
    defaulted<&Tritone::amount, 1>("amount"),
};

constexpr Param<PhotoFilter> kPhotoFilter[] = {
    required<&PhotoFilter::color>("color"),
    required<&PhotoFilter::density>("density"),
};

constexpr Param<DizoreTile> kDizoreTile[] = {
    required<&DizoreTile::width>("width"),
    required<&DizoreTile::height>("height"),
    defaulted<&DizoreTile::mirror, false>("mirror"),
};

constexpr Param<Outline> kOutline[] = {
    required<&Outline::color>("color"),
    required<&Outline::width>("width"),
};

constexpr Param<WaveWarp> kWaveWarp[] = {
    required<&WaveWarp::height>("height"),
    required<&WaveWarp::width>("width"),
    required<&WaveWarp::direction>("direction"),
    defaulted<&WaveWarp::speed, 0>("speed"),
};

// A missing seed reads as 0, so two nodes that leave it out share the same seed. The suffix makes
// the default unsigned, unlike the 0 of evolution.
constexpr Param<Turbulence> kTurbulence[] = {
    required<&Turbulence::amount>("amount"),
    required<&Turbulence::size>("size"),
    defaulted<&Turbulence::evolution, 0>("evolution"),
    defaulted<&Turbulence::seed, 0u>("seed"),
};

constexpr Param<Offset> kOffset[] = {
    required<&Offset::shift>("shift"),
};

// No default stands in for the pins, so a node without the key is refused instead of read with an
// empty list.
constexpr Param<Puppet> kPuppet[] = {
    required<&Puppet::pins>("pins"),
};

// A corner left out has no fallback, so moving one corner still takes all four keys.
constexpr Param<CornerPin> kCornerPin[] = {
    required<&CornerPin::top_left>("top_left"),
    required<&CornerPin::top_right>("top_right"),
    required<&CornerPin::bottom_left>("bottom_left"),
    required<&CornerPin::bottom_right>("bottom_right"),
};

// This is the effect's own transform, not the layer's Transform3: anchor and position must be
// given here, whereas a layer's transform may leave out each field. Scale and opacity fall back to
// 1.
constexpr Param<Transform> kTransform[] = {
    required<&Transform::anchor>("anchor"),
    required<&Transform::position>("position"),
    defaulted<&Transform::scale, 1>("scale"),
    defaulted<&Transform::rotation, no_turn>("rotation"),
    defaulted<&Transform::opacity, 1>("opacity"),
};

constexpr Param<GradientRamp> kGradientRamp[] = {
    required<&GradientRamp::start>("start"),
    required<&GradientRamp::end>("end"),
    required<&GradientRamp::start_color>("start_color"),
    required<&GradientRamp::end_color>("end_color"),
    defaulted<&GradientRamp::radial, false>("radial"),
};

// Entry i reads kind 28 + i, so the first is 28 and the last, at index 12, is 40. A kind put in
// the middle would shift the numbers after it, here and in kEffectKindIds.
constexpr KindReader kReaders[] = {
    read_kind<28, kBoxBlur>,    read_kind<29, kTint>,         read_kind<30, kTritone>,   read_kind<31, kPhotoFilter>,
    read_kind<32, kDizoreTile>, read_kind<33, kOutline>,      read_kind<34, kWaveWarp>,  read_kind<35, kTurbulence>,
    read_kind<36, kOffset>,     read_kind<37, kPuppet>,       read_kind<38, kCornerPin>, read_kind<39, kTransform>,
    read_kind<40, kGradientRamp>,
};

}  // namespace

// The 13 is 40 - 28 + 1; it has to change together with kReaders, as a fixed-extent span does not
// accept an array of another length.
std::span<const KindReader, 13> box_blur_to_gradient_ramp() { return kReaders; }

}  // namespace model::effect_fields
