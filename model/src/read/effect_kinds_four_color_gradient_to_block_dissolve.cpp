// The parameters of the kinds from "four-color-gradient" to "block-dissolve".

#include "read/effect_fields.hpp"

namespace model::effect_fields {
namespace {

using namespace effects;

constexpr Param<FourColorGradient> kFourColorGradient[] = {
    required<&FourColorGradient::top_left>("top_left"),
    required<&FourColorGradient::top_right>("top_right"),
    required<&FourColorGradient::bottom_left>("bottom_left"),
    required<&FourColorGradient::bottom_right>("bottom_right"),
};

// Contrast falls back to 1 here but to 0 in kColorCorrect, so a default cannot be carried over
// from one kind to another by the parameter's name.
constexpr Param<FractalNoise> kFractalNoise[] = {
    required<&FractalNoise::size>("size"),
    defaulted<&FractalNoise::contrast, 1>("contrast"),
    defaulted<&FractalNoise::brightness, 0>("brightness"),
    required<&FractalNoise::complexity>("complexity"),
    defaulted<&FractalNoise::evolution, 0>("evolution"),
    defaulted<&FractalNoise::seed, 0u>("seed"),
};

constexpr Param<Checkerboard> kCheckerboard[] = {
    required<&Checkerboard::size>("size"),
    required<&Checkerboard::first>("first"),
    required<&Checkerboard::second>("second"),
};

// Of the eleven parameters only gravity and seed may be left out. An end colour equal to the start
// still has to be written, since "end_color" does not fall back to "color".
constexpr Param<Particles> kParticles[] = {
    required<&Particles::rate>("rate"),
    required<&Particles::life>("life"),
    required<&Particles::producer>("producer"),
    required<&Particles::velocity>("velocity"),
    required<&Particles::spread>("spread"),
    required<&Particles::direction>("direction"),
    defaulted<&Particles::gravity, 0>("gravity"),
    required<&Particles::size>("size"),
    required<&Particles::color>("color"),
    required<&Particles::end_color>("end_color"),
    defaulted<&Particles::seed, 0u>("seed"),
};

// The rate comes from the node itself: without "fps" the reading fails, and no project rate is put
// in its place.
constexpr Param<Timecode> kTimecode[] = {
    required<&Timecode::size>("size"),
    required<&Timecode::position>("position"),
    required<&Timecode::color>("color"),
    required<&Timecode::fps>("fps"),
};

constexpr Param<LensFlare> kLensFlare[] = {
    required<&LensFlare::center>("center"),
    required<&LensFlare::brightness>("brightness"),
    required<&LensFlare::color>("color"),
};

constexpr Param<SimpleChoker> kSimpleChoker[] = {
    required<&SimpleChoker::amount>("amount"),
};

constexpr Param<BevelAlpha> kBevelAlpha[] = {
    required<&BevelAlpha::thickness>("thickness"),
    required<&BevelAlpha::angle>("angle"),
    required<&BevelAlpha::intensity>("intensity"),
};

constexpr Param<Median> kMedian[] = {
    required<&Median::radius>("radius"),
};

constexpr Param<RemoveNoise> kRemoveNoise[] = {
    required<&RemoveNoise::amount>("amount"),
};

constexpr Param<Echo> kEcho[] = {
    required<&Echo::count>("count"),
    required<&Echo::time>("time"),
    required<&Echo::decay>("decay"),
};

constexpr Param<PosterizeTime> kPosterizeTime[] = {
    required<&PosterizeTime::rate>("rate"),
};

// The smallest node gives the amount alone, and then feather is 0 and subject is false.
constexpr Param<Cutout> kCutout[] = {
    required<&Cutout::amount>("amount"),
    defaulted<&Cutout::feather, 0>("feather"),
    defaulted<&Cutout::subject, false>("subject"),
};

constexpr Param<LinearWipe> kLinearWipe[] = {
    required<&LinearWipe::completion>("completion"),
    required<&LinearWipe::angle>("angle"),
    defaulted<&LinearWipe::feather, 0>("feather"),
};

// Unlike the linear wipe this one has no feather parameter, so its three keys are all required.
constexpr Param<RadialWipe> kRadialWipe[] = {
    required<&RadialWipe::completion>("completion"),
    required<&RadialWipe::start>("start"),
    required<&RadialWipe::center>("center"),
};

// A missing seed is 0, not a random number, so reading the same document again gives the same
// seed.
constexpr Param<BlockDissolve> kBlockDissolve[] = {
    required<&BlockDissolve::completion>("completion"),
    required<&BlockDissolve::block>("block"),
    defaulted<&BlockDissolve::seed, 0u>("seed"),
};

// Entry i reads kind 41 + i: kRadialWipe at index 14 has 55. The numbering goes on directly from
// the 40 of kGradientRamp, so a kind added before this range moves each number in it.
constexpr KindReader kReaders[] = {
    read_kind<41, kFourColorGradient>, read_kind<42, kFractalNoise>, read_kind<43, kCheckerboard>,
    read_kind<44, kParticles>,         read_kind<45, kTimecode>,     read_kind<46, kLensFlare>,
    read_kind<47, kSimpleChoker>,      read_kind<48, kBevelAlpha>,   read_kind<49, kMedian>,
    read_kind<50, kRemoveNoise>,       read_kind<51, kEcho>,         read_kind<52, kPosterizeTime>,
    read_kind<53, kCutout>,            read_kind<54, kLinearWipe>,   read_kind<55, kRadialWipe>,
    read_kind<56, kBlockDissolve>,
};

}  // namespace

// The last kind 56 minus the first 41, plus one, gives the 16 of the extent.
std::span<const KindReader, 16> four_color_gradient_to_block_dissolve() { return kReaders; }

}  // namespace model::effect_fields
