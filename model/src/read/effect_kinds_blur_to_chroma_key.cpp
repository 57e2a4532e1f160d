// The parameters of the kinds from "blur" to "chroma-key".

#include "read/effect_fields.hpp"

namespace model::effect_fields {
namespace {

using namespace effects;

// The master curve of a curves effect that gives none: straight from (0, 0) to (1, 1).
PointList identity_curve() { return PointList{{{0, 0}, {1, 1}}}; }

Color opaque_black() { return Color{0, 0, 0, 1}; }

constexpr Param<Blur> kBlur[] = {
    required<&Blur::radius>("radius"),
};

constexpr Param<DirectionalBlur> kDirectionalBlur[] = {
    required<&DirectionalBlur::angle>("angle"),
    required<&DirectionalBlur::length>("length"),
};

// Every parameter has a default, so a node with nothing but its kind still reads: gamma is then 1,
// hue is no_turn and the rest are 0.
constexpr Param<ColorCorrect> kColorCorrect[] = {
    defaulted<&ColorCorrect::exposure, 0>("exposure"),
    defaulted<&ColorCorrect::temperature, 0>("temperature"),
    defaulted<&ColorCorrect::tint, 0>("tint"),
    defaulted<&ColorCorrect::brightness, 0>("brightness"),
    defaulted<&ColorCorrect::contrast, 0>("contrast"),
    defaulted<&ColorCorrect::saturation, 0>("saturation"),
    defaulted<&ColorCorrect::hue, no_turn>("hue"),
    defaulted<&ColorCorrect::gamma, 1>("gamma"),
};

// Left out entirely, these map 0 to 0 and 1 to 1 with gamma 1, so the levels change nothing.
constexpr Param<Levels> kLevels[] = {
    defaulted<&Levels::input_black, 0>("input_black"),
    defaulted<&Levels::input_white, 1>("input_white"),
    defaulted<&Levels::gamma, 1>("gamma"),
    defaulted<&Levels::output_black, 0>("output_black"),
    defaulted<&Levels::output_white, 1>("output_white"),
};

// An absent master becomes a real curve, but an absent channel stays empty, so code using red,
// green or blue must allow for none.
constexpr Param<Curves> kCurves[] = {
    defaulted<&Curves::master, identity_curve>("master"),
    nullable<&Curves::red>("red"),
    nullable<&Curves::green>("green"),
    nullable<&Curves::blue>("blue"),
};

constexpr Param<DropShadow> kDropShadow[] = {
    required<&DropShadow::color>("color"),
    defaulted<&DropShadow::opacity, 1>("opacity"),
    required<&DropShadow::direction>("direction"),
    required<&DropShadow::distance>("distance"),
    required<&DropShadow::softness>("softness"),
};

// The two colour parameters are independent: a node that gives "color" without "use_color" reads
// with its colour and use_color false.
constexpr Param<Glow> kGlow[] = {
    required<&Glow::threshold>("threshold"),
    required<&Glow::radius>("radius"),
    required<&Glow::intensity>("intensity"),
    defaulted<&Glow::color, opaque_black>("color"),
    defaulted<&Glow::use_color, false>("use_color"),
};

constexpr Param<Sharpen> kSharpen[] = {
    required<&Sharpen::amount>("amount"),
    required<&Sharpen::radius>("radius"),
};

constexpr Param<ChromaKey> kChromaKey[] = {
    required<&ChromaKey::key>("key"),
    required<&ChromaKey::tolerance>("tolerance"),
    required<&ChromaKey::softness>("softness"),
    required<&ChromaKey::spill>("spill"),
};

// The number is the kind number, the index that read_node uses to pick a reader, so it must match
// the kind's place in kEffectKindIds. Here entry i reads kind i, from 0 to 8.
constexpr KindReader kReaders[] = {
    read_kind<0, kBlur>,    read_kind<1, kDirectionalBlur>, read_kind<2, kColorCorrect>,
    read_kind<3, kLevels>,  read_kind<4, kCurves>,          read_kind<5, kDropShadow>,
    read_kind<6, kGlow>,    read_kind<7, kSharpen>,         read_kind<8, kChromaKey>,
};

}  // namespace

// The extent 9 must equal the length of kReaders, or the conversion does not compile. The array is
// static, so the span outlives the call.
std::span<const KindReader, 9> blur_to_chroma_key() { return kReaders; }

}  // namespace model::effect_fields
