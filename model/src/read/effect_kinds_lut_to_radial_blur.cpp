// The parameters of the kinds from "lut" to "radial-blur".

#include "read/effect_fields.hpp"

namespace model::effect_fields {
namespace {

using namespace effects;

// Only the table is required. "perceptual" is the one switch in this list, and unlike the flags of
// the other kinds here it is true when left out.
constexpr Param<effects::Lut> kLut[] = {
    required<&effects::Lut::lut>("lut"),
    defaulted<&effects::Lut::amount, 1>("amount"),
    defaulted<&effects::Lut::perceptual, true>("perceptual"),
};

constexpr Param<Fill> kFill[] = {
    required<&Fill::color>("color"),
    defaulted<&Fill::opacity, 1>("opacity"),
};

constexpr Param<Mosaic> kMosaic[] = {
    required<&Mosaic::size>("size"),
};

constexpr Param<Posterize> kPosterize[] = {
    required<&Posterize::levels>("levels"),
};

constexpr Param<FindEdges> kFindEdges[] = {
    required<&FindEdges::amount>("amount"),
};

// "color" is a flag here, not a colour as in kFill, and false when left out.
constexpr Param<Noise> kNoise[] = {
    required<&Noise::amount>("amount"),
    defaulted<&Noise::color, false>("color"),
    defaulted<&Noise::seed, 0u>("seed"),
};

// The one parameter has a default, so a node with just its kind reads with amount 1, the same as
// for sepia and invert below.
constexpr Param<BlackWhite> kBlackWhite[] = {
    defaulted<&BlackWhite::amount, 1>("amount"),
};

constexpr Param<Sepia> kSepia[] = {
    defaulted<&Sepia::amount, 1>("amount"),
};

constexpr Param<Invert> kInvert[] = {
    defaulted<&Invert::amount, 1>("amount"),
};

constexpr Param<Colorize> kColorize[] = {
    required<&Colorize::hue>("hue"),
    defaulted<&Colorize::amount, 1>("amount"),
};

constexpr Param<LumaKey> kLumaKey[] = {
    required<&LumaKey::threshold>("threshold"),
    required<&LumaKey::softness>("softness"),
    defaulted<&LumaKey::invert, false>("invert"),
};

constexpr Param<Twirl> kTwirl[] = {
    required<&Twirl::angle>("angle"),
    required<&Twirl::radius>("radius"),
    required<&Twirl::center>("center"),
};

constexpr Param<Bulge> kBulge[] = {
    required<&Bulge::amount>("amount"),
    required<&Bulge::radius>("radius"),
    required<&Bulge::center>("center"),
};

constexpr Param<Mirror> kMirror[] = {
    required<&Mirror::center>("center"),
    required<&Mirror::angle>("angle"),
};

constexpr Param<Vignette> kVignette[] = {
    required<&Vignette::amount>("amount"),
    defaulted<&Vignette::size, 1>("size"),
};

constexpr Param<Letterbox> kLetterbox[] = {
    required<&Letterbox::height>("height"),
};

constexpr Param<BlurArea> kBlurArea[] = {
    required<&BlurArea::center>("center"),
    required<&BlurArea::size>("size"),
    required<&BlurArea::block>("block"),
};

// Six zeros: a node that gives "shadows" alone leaves the other five parameters at 0.
constexpr Param<Tone> kTone[] = {
    defaulted<&Tone::highlights, 0>("highlights"),
    defaulted<&Tone::shadows, 0>("shadows"),
    defaulted<&Tone::whites, 0>("whites"),
    defaulted<&Tone::blacks, 0>("blacks"),
    defaulted<&Tone::vibrance, 0>("vibrance"),
    defaulted<&Tone::faded, 0>("faded"),
};

// Without "zoom" the flag is false; the centre must be given, with no fallback to the middle of
// the picture.
constexpr Param<RadialBlur> kRadialBlur[] = {
    required<&RadialBlur::amount>("amount"),
    required<&RadialBlur::center>("center"),
    defaulted<&RadialBlur::zoom, false>("zoom"),
};

// Entry i reads kind 9 + i, up to 27 at index 18. These numbers fill the gap between the kinds 0
// to 8 and 28 to 40 of the neighbouring lists, so neither end can grow without renumbering.
constexpr KindReader kReaders[] = {
    read_kind<9, kLut>,         read_kind<10, kFill>,      read_kind<11, kMosaic>,     read_kind<12, kPosterize>,
    read_kind<13, kFindEdges>,  read_kind<14, kNoise>,     read_kind<15, kBlackWhite>, read_kind<16, kSepia>,
    read_kind<17, kInvert>,     read_kind<18, kColorize>,  read_kind<19, kLumaKey>,    read_kind<20, kTwirl>,
    read_kind<21, kBulge>,      read_kind<22, kMirror>,    read_kind<23, kVignette>,   read_kind<24, kLetterbox>,
    read_kind<25, kBlurArea>,   read_kind<26, kTone>,      read_kind<27, kRadialBlur>,
};

}  // namespace

// 27 - 9 + 1 gives 19; a reader added to kReaders without a change here stops the build.
std::span<const KindReader, 19> lut_to_radial_blur() { return kReaders; }

}  // namespace model::effect_fields
