#include "model/catalogue.hpp"

#include "effect_defaults.hpp"

namespace model {

namespace {

// Inspector rows: key, slider range, label (a catalogue row), value kind, unit.
constexpr ParamSpec kBlurParams[] = {
    {"radius", 0, 200, UiText{450}, ParamKind::Number, ParamUnit::Px},  // Strength
};

constexpr ParamSpec kDirectionalBlurParams[] = {
    {"angle", -360, 360, UiText{399}, ParamKind::Angle, ParamUnit::Degrees},  // Direction
    {"length", 0, 300, UiText{421}, ParamKind::Number, ParamUnit::Px},  // Length
};

constexpr ParamSpec kSharpenParams[] = {
    {"amount", 0, 5, UiText{450}, ParamKind::Number, ParamUnit::Plain},  // Strength
    {"radius", 0, 100, UiText{432}, ParamKind::Number, ParamUnit::Px},  // Radius
};

constexpr ParamSpec kBlurAreaParams[] = {
    {"center", -100000, 100000, UiText{392}, ParamKind::Vec2, ParamUnit::Px},  // Centre
    {"size", 0, 100000, UiText{441}, ParamKind::Vec2, ParamUnit::Px},  // Size
    {"block", 1, 200, UiText{388}, ParamKind::Number, ParamUnit::Px},  // Block size
};

constexpr ParamSpec kColorCorrectParams[] = {
    {"brightness", -100, 100, UiText{391}, ParamKind::Number, ParamUnit::Plain},  // Brightness
    {"contrast", -100, 100, UiText{394}, ParamKind::Number, ParamUnit::Plain},  // Contrast
    {"saturation", -100, 100, UiText{435}, ParamKind::Number, ParamUnit::Plain},  // Saturation
    {"hue", -360, 360, UiText{417}, ParamKind::Angle, ParamUnit::Degrees},  // Hue
    {"exposure", -5, 5, UiText{405}, ParamKind::Number, ParamUnit::Plain},  // Exposure
    {"temperature", -100, 100, UiText{459}, ParamKind::Number, ParamUnit::Plain},  // Warmth
    {"tint", -100, 100, UiText{453}, ParamKind::Number, ParamUnit::Plain},  // Tint
    {"gamma", 0.1, 3, UiText{411}, ParamKind::Number, ParamUnit::Plain},  // Midtones
};

constexpr ParamSpec kToneParams[] = {
    {"highlights", -1, 1, UiText{415}, ParamKind::Number, ParamUnit::Percent},  // Highlights
    {"shadows", -1, 1, UiText{438}, ParamKind::Number, ParamUnit::Percent},  // Shadows
    {"whites", -1, 1, UiText{462}, ParamKind::Number, ParamUnit::Percent},  // Whites
    {"blacks", -1, 1, UiText{387}, ParamKind::Number, ParamUnit::Percent},  // Blacks
    {"vibrance", -1, 1, UiText{458}, ParamKind::Number, ParamUnit::Percent},  // Vibrance
    {"faded", 0, 1, UiText{407}, ParamKind::Number, ParamUnit::Percent},  // Faded
};

constexpr ParamSpec kLevelsParams[] = {
    {"input_black", 0, 1, UiText{418}, ParamKind::Number, ParamUnit::Percent},  // Darkest in
    {"input_white", 0, 1, UiText{419}, ParamKind::Number, ParamUnit::Percent},  // Brightest in
    {"gamma", 0.1, 5, UiText{426}, ParamKind::Number, ParamUnit::Plain},  // Midtones
    {"output_black", 0, 1, UiText{429}, ParamKind::Number, ParamUnit::Percent},  // Darkest out
    {"output_white", 0, 1, UiText{430}, ParamKind::Number, ParamUnit::Percent},  // Brightest out
};

constexpr ParamSpec kBlackWhiteParams[] = {
    {"amount", 0, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
};

constexpr ParamSpec kSepiaParams[] = {
    {"amount", 0, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
};

constexpr ParamSpec kColorizeParams[] = {
    {"hue", -360, 360, UiText{417}, ParamKind::Angle, ParamUnit::Degrees},  // Hue
    {"amount", 0, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
};

constexpr ParamSpec kInvertParams[] = {
    {"amount", 0, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
};

constexpr ParamSpec kFillParams[] = {
    {"color", 0, 1, UiText{393}, ParamKind::Color, ParamUnit::Plain},  // Colour
    {"opacity", 0, 1, UiText{428}, ParamKind::Number, ParamUnit::Percent},  // Opacity
};

constexpr ParamSpec kMosaicParams[] = {
    {"size", 1, 200, UiText{388}, ParamKind::Number, ParamUnit::Px},  // Block size
};

constexpr ParamSpec kPosterizeParams[] = {
    {"levels", 2, 32, UiText{422}, ParamKind::Number, ParamUnit::Plain},  // Tones
};

constexpr ParamSpec kFindEdgesParams[] = {
    {"amount", 0, 10, UiText{450}, ParamKind::Number, ParamUnit::Plain},  // Strength
};

constexpr ParamSpec kNoiseParams[] = {
    {"amount", 0, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
};

constexpr SwitchSpec kNoiseSwitches[] = {
    {"color", UiText{464}},  // Coloured grain
};

constexpr ParamSpec kVignetteParams[] = {
    {"amount", 0, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
    {"size", 0.05, 2, UiText{441}, ParamKind::Number, ParamUnit::Percent},  // Size
};

constexpr ParamSpec kLetterboxParams[] = {
    {"height", 0, 0.5, UiText{386}, ParamKind::Number, ParamUnit::Percent},  // Bar height
};

constexpr ParamSpec kTwirlParams[] = {
    {"angle", -360, 360, UiText{385}, ParamKind::Angle, ParamUnit::Degrees},  // Angle
    {"radius", 0, 3000, UiText{432}, ParamKind::Number, ParamUnit::Px},  // Radius
    {"center", -100000, 100000, UiText{392}, ParamKind::Vec2, ParamUnit::Px},  // Centre
};

constexpr ParamSpec kBulgeParams[] = {
    {"amount", -1, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
    {"radius", 0, 3000, UiText{432}, ParamKind::Number, ParamUnit::Px},  // Radius
    {"center", -100000, 100000, UiText{392}, ParamKind::Vec2, ParamUnit::Px},  // Centre
};

constexpr ParamSpec kMirrorParams[] = {
    {"center", -100000, 100000, UiText{392}, ParamKind::Vec2, ParamUnit::Px},  // Centre
    {"angle", -360, 360, UiText{385}, ParamKind::Angle, ParamUnit::Degrees},  // Angle
};

constexpr ParamSpec kChromaKeyParams[] = {
    {"key", 0, 1, UiText{420}, ParamKind::Color, ParamUnit::Plain},  // Background colour
    {"tolerance", 0, 1, UiText{454}, ParamKind::Number, ParamUnit::Percent},  // Tolerance
    {"softness", 0, 1, UiText{442}, ParamKind::Number, ParamUnit::Percent},  // Softness
    {"spill", 0, 1, UiText{445}, ParamKind::Number, ParamUnit::Percent},  // Remove colour spill
};

constexpr ParamSpec kCutoutParams[] = {
    {"amount", 0, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
    {"feather", 0, 50, UiText{408}, ParamKind::Number, ParamUnit::Px},  // Soft edge
};

constexpr SwitchSpec kCutoutSwitches[] = {
    {"subject", UiText{466}},  // Keep the main subject instead of people (slower, best for pictures)
};

constexpr ParamSpec kLumaKeyParams[] = {
    {"threshold", 0, 1, UiText{452}, ParamKind::Number, ParamUnit::Percent},  // Threshold
    {"softness", 0, 1, UiText{442}, ParamKind::Number, ParamUnit::Percent},  // Softness
};

constexpr SwitchSpec kLumaKeySwitches[] = {
    {"invert", UiText{465}},  // Keep the dark parts
};

constexpr ParamSpec kDropShadowParams[] = {
    {"color", 0, 1, UiText{393}, ParamKind::Color, ParamUnit::Plain},  // Colour
    {"opacity", 0, 1, UiText{428}, ParamKind::Number, ParamUnit::Percent},  // Opacity
    {"direction", -360, 360, UiText{399}, ParamKind::Angle, ParamUnit::Degrees},  // Direction
    {"distance", 0, 500, UiText{400}, ParamKind::Number, ParamUnit::Px},  // Distance
    {"softness", 0, 200, UiText{442}, ParamKind::Number, ParamUnit::Px},  // Softness
};

constexpr ParamSpec kGlowParams[] = {
    {"threshold", 0, 1, UiText{452}, ParamKind::Number, ParamUnit::Percent},  // Threshold
    {"radius", 0, 200, UiText{432}, ParamKind::Number, ParamUnit::Px},  // Radius
    {"intensity", 0, 5, UiText{450}, ParamKind::Number, ParamUnit::Plain},  // Strength
    {"color", 0, 1, UiText{393}, ParamKind::Color, ParamUnit::Plain},  // Colour
};

constexpr ParamSpec kRadialBlurParams[] = {
    {"amount", 0, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
    {"center", -100000, 100000, UiText{392}, ParamKind::Vec2, ParamUnit::Px},  // Centre
};

constexpr SwitchSpec kRadialBlurSwitches[] = {
    {"zoom", UiText{469}},  // Streak outwards
};

constexpr ParamSpec kBoxBlurParams[] = {
    {"radius", 0, 200, UiText{450}, ParamKind::Number, ParamUnit::Px},  // Strength
};

constexpr ParamSpec kMedianParams[] = {
    {"radius", 0, 10, UiText{432}, ParamKind::Number, ParamUnit::Px},  // Radius
};

constexpr ParamSpec kRemoveNoiseParams[] = {
    {"amount", 0, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
};

constexpr ParamSpec kTintParams[] = {
    {"black", 0, 1, UiText{396}, ParamKind::Color, ParamUnit::Plain},  // Dark colour
    {"white", 0, 1, UiText{424}, ParamKind::Color, ParamUnit::Plain},  // Light colour
    {"amount", 0, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
};

constexpr ParamSpec kTritoneParams[] = {
    {"shadows", 0, 1, UiText{439}, ParamKind::Color, ParamUnit::Plain},  // Shadows
    {"midtones", 0, 1, UiText{427}, ParamKind::Color, ParamUnit::Plain},  // Midtones
    {"highlights", 0, 1, UiText{416}, ParamKind::Color, ParamUnit::Plain},  // Highlights
    {"amount", 0, 1, UiText{383}, ParamKind::Number, ParamUnit::Percent},  // Amount
};

constexpr ParamSpec kPhotoFilterParams[] = {
    {"color", 0, 1, UiText{393}, ParamKind::Color, ParamUnit::Plain},  // Colour
    {"density", 0, 1, UiText{397}, ParamKind::Number, ParamUnit::Percent},  // Density
};

constexpr ParamSpec kOutlineParams[] = {
    {"color", 0, 1, UiText{393}, ParamKind::Color, ParamUnit::Plain},  // Colour
    {"width", 0, 200, UiText{463}, ParamKind::Number, ParamUnit::Px},  // Width
};

constexpr ParamSpec kDizoreTileParams[] = {
    {"width", 1, 5, UiText{463}, ParamKind::Number, ParamUnit::Percent},  // Width
    {"height", 1, 5, UiText{414}, ParamKind::Number, ParamUnit::Percent},  // Height
};

constexpr SwitchSpec kDizoreTileSwitches[] = {
    {"mirror", UiText{467}},  // Mirror every other tile
};

constexpr ParamSpec kWaveWarpParams[] = {
    {"height", -500, 500, UiText{460}, ParamKind::Number, ParamUnit::Px},  // Wave height
    {"width", 1, 2000, UiText{461}, ParamKind::Number, ParamUnit::Px},  // Wave length
    {"direction", -360, 360, UiText{399}, ParamKind::Angle, ParamUnit::Degrees},  // Direction
    {"speed", -20, 20, UiText{444}, ParamKind::Number, ParamUnit::Plain},  // Waves a second
};

constexpr ParamSpec kTurbulenceParams[] = {
    {"amount", 0, 500, UiText{383}, ParamKind::Number, ParamUnit::Px},  // Amount
    {"size", 1, 2000, UiText{441}, ParamKind::Number, ParamUnit::Px},  // Size
    {"evolution", -100, 100, UiText{404}, ParamKind::Number, ParamUnit::Plain},  // Change
};

constexpr ParamSpec kOffsetParams[] = {
    {"shift", -100000, 100000, UiText{440}, ParamKind::Vec2, ParamUnit::Px},  // Shift
};

constexpr ParamSpec kCornerPinParams[] = {
    {"top_left", -100000, 100000, UiText{455}, ParamKind::Vec2, ParamUnit::Px},  // Top left
    {"top_right", -100000, 100000, UiText{456}, ParamKind::Vec2, ParamUnit::Px},  // Top right
    {"bottom_left", -100000, 100000, UiText{389}, ParamKind::Vec2, ParamUnit::Px},  // Bottom left
    {"bottom_right", -100000, 100000, UiText{390}, ParamKind::Vec2, ParamUnit::Px},  // Bottom right
};

constexpr ParamSpec kTransformParams[] = {
    {"anchor", -100000, 100000, UiText{384}, ParamKind::Vec2, ParamUnit::Px},  // Turn around
    {"position", -100000, 100000, UiText{431}, ParamKind::Vec2, ParamUnit::Px},  // Position
    {"scale", 0, 10, UiText{436}, ParamKind::Number, ParamUnit::Percent},  // Scale
    {"rotation", -3600, 3600, UiText{434}, ParamKind::Angle, ParamUnit::Degrees},  // Rotation
    {"opacity", 0, 1, UiText{428}, ParamKind::Number, ParamUnit::Percent},  // Opacity
};

constexpr ParamSpec kGradientRampParams[] = {
    {"start", -100000, 100000, UiText{447}, ParamKind::Vec2, ParamUnit::Px},  // Start
    {"end", -100000, 100000, UiText{402}, ParamKind::Vec2, ParamUnit::Px},  // End
    {"start_color", 0, 1, UiText{449}, ParamKind::Color, ParamUnit::Plain},  // Start colour
    {"end_color", 0, 1, UiText{403}, ParamKind::Color, ParamUnit::Plain},  // End colour
};

constexpr SwitchSpec kGradientRampSwitches[] = {
    {"radial", UiText{468}},  // In rings
};

constexpr ParamSpec kFourColorGradientParams[] = {
    {"top_left", 0, 1, UiText{455}, ParamKind::Color, ParamUnit::Plain},  // Top left
    {"top_right", 0, 1, UiText{456}, ParamKind::Color, ParamUnit::Plain},  // Top right
    {"bottom_left", 0, 1, UiText{389}, ParamKind::Color, ParamUnit::Plain},  // Bottom left
    {"bottom_right", 0, 1, UiText{390}, ParamKind::Color, ParamUnit::Plain},  // Bottom right
};

constexpr ParamSpec kFractalNoiseParams[] = {
    {"size", 1, 5000, UiText{441}, ParamKind::Number, ParamUnit::Px},  // Size
    {"contrast", 0, 4, UiText{394}, ParamKind::Number, ParamUnit::Percent},  // Contrast
    {"brightness", -1, 1, UiText{391}, ParamKind::Number, ParamUnit::Percent},  // Brightness
    {"complexity", 1, 10, UiText{398}, ParamKind::Number, ParamUnit::Plain},  // Detail
    {"evolution", -100, 100, UiText{404}, ParamKind::Number, ParamUnit::Plain},  // Change
};

constexpr ParamSpec kCheckerboardParams[] = {
    {"size", 1, 2000, UiText{441}, ParamKind::Number, ParamUnit::Px},  // Size
    {"first", 0, 1, UiText{409}, ParamKind::Color, ParamUnit::Plain},  // First colour
    {"second", 0, 1, UiText{437}, ParamKind::Color, ParamUnit::Plain},  // Second colour
};

constexpr ParamSpec kParticlesParams[] = {
    {"rate", 0, 1000, UiText{433}, ParamKind::Number, ParamUnit::Plain},  // Per second
    {"life", 0.01, 30, UiText{423}, ParamKind::Number, ParamUnit::Seconds},  // Life
    {"producer", -100000, 100000, UiText{443}, ParamKind::Vec2, ParamUnit::Px},  // Comes from
    {"velocity", 0, 10000, UiText{457}, ParamKind::Number, ParamUnit::Px},  // Speed
    {"direction", -360, 360, UiText{399}, ParamKind::Angle, ParamUnit::Degrees},  // Direction
    {"spread", 0, 360, UiText{446}, ParamKind::Angle, ParamUnit::Degrees},  // Spread
    {"gravity", -10000, 10000, UiText{413}, ParamKind::Number, ParamUnit::Px},  // Gravity
    {"size", 0.5, 500, UiText{441}, ParamKind::Number, ParamUnit::Px},  // Size
    {"color", 0, 1, UiText{449}, ParamKind::Color, ParamUnit::Plain},  // Start colour
    {"end_color", 0, 1, UiText{403}, ParamKind::Color, ParamUnit::Plain},  // End colour
};

constexpr ParamSpec kTimecodeParams[] = {
    {"size", 4, 1000, UiText{441}, ParamKind::Number, ParamUnit::Px},  // Size
    {"position", -100000, 100000, UiText{431}, ParamKind::Vec2, ParamUnit::Px},  // Position
    {"color", 0, 1, UiText{393}, ParamKind::Color, ParamUnit::Plain},  // Colour
};

constexpr ParamSpec kLensFlareParams[] = {
    {"center", -100000, 100000, UiText{392}, ParamKind::Vec2, ParamUnit::Px},  // Centre
    {"brightness", 0, 3, UiText{391}, ParamKind::Number, ParamUnit::Percent},  // Brightness
    {"color", 0, 1, UiText{393}, ParamKind::Color, ParamUnit::Plain},  // Colour
};

constexpr ParamSpec kSimpleChokerParams[] = {
    {"amount", -100, 100, UiText{383}, ParamKind::Number, ParamUnit::Px},  // Amount
};

constexpr ParamSpec kBevelAlphaParams[] = {
    {"thickness", 0, 200, UiText{451}, ParamKind::Number, ParamUnit::Px},  // Thickness
    {"angle", -360, 360, UiText{425}, ParamKind::Angle, ParamUnit::Degrees},  // Light from
    {"intensity", 0, 1, UiText{450}, ParamKind::Number, ParamUnit::Percent},  // Strength
};

constexpr ParamSpec kEchoParams[] = {
    {"count", 0, 16, UiText{395}, ParamKind::Number, ParamUnit::Plain},  // Copies
    {"time", -10, 10, UiText{412}, ParamKind::Number, ParamUnit::Seconds},  // Time apart
    {"decay", 0, 1, UiText{406}, ParamKind::Number, ParamUnit::Percent},  // Each copy keeps
};

constexpr ParamSpec kPosterizeTimeParams[] = {
    {"rate", 0.1, 240, UiText{410}, ParamKind::Number, ParamUnit::Plain},  // Frames a second
};

constexpr ParamSpec kLinearWipeParams[] = {
    {"completion", 0, 1, UiText{401}, ParamKind::Number, ParamUnit::Percent},  // Done
    {"angle", -360, 360, UiText{399}, ParamKind::Angle, ParamUnit::Degrees},  // Direction
    {"feather", 0, 1000, UiText{408}, ParamKind::Number, ParamUnit::Px},  // Soft edge
};

constexpr ParamSpec kRadialWipeParams[] = {
    {"completion", 0, 1, UiText{401}, ParamKind::Number, ParamUnit::Percent},  // Done
    {"start", -360, 360, UiText{448}, ParamKind::Angle, ParamUnit::Degrees},  // Starts at
    {"center", -100000, 100000, UiText{392}, ParamKind::Vec2, ParamUnit::Px},  // Centre
};

constexpr ParamSpec kBlockDissolveParams[] = {
    {"completion", 0, 1, UiText{401}, ParamKind::Number, ParamUnit::Percent},  // Done
    {"block", 1, 1000, UiText{388}, ParamKind::Number, ParamUnit::Px},  // Block size
};

}  // namespace

// id, search names, rows, switches, name, description, default builder, group, basic.
constinit const std::array<EffectEntry, 56> EFFECT_CATALOGUE = {{
    {"blur", "Gaussian Blur",
     kBlurParams, {}, UiText{264}, UiText{265}, make_blur, EffectCategory::BlurAndSharpen, true},
    {"directional-blur", "Directional Blur",
     kDirectionalBlurParams, {}, UiText{353}, UiText{354},
     make_directional_blur, EffectCategory::BlurAndSharpen, false},
    {"sharpen", "Sharpen, Unsharp Mask",
     kSharpenParams, {}, UiText{345}, UiText{346}, make_sharpen, EffectCategory::BlurAndSharpen, false},
    {"blur-area", "Mosaic, Pixelate area",
     kBlurAreaParams, {}, UiText{308}, UiText{309}, make_blur_area, EffectCategory::BlurAndSharpen, false},
    {"color-correct", "Brightness & Contrast, Hue/Saturation, Exposure, Color Temperature",
     kColorCorrectParams, {}, UiText{282}, UiText{283}, make_color_correct, EffectCategory::Colour, true},
    {"tone", "Shadows/Highlights, Vibrance",
     kToneParams, {}, UiText{361}, UiText{362}, make_tone, EffectCategory::Colour, false},
    {"levels", "Levels",
     kLevelsParams, {}, UiText{316}, UiText{317}, make_levels, EffectCategory::Colour, false},
    {"curves", "Curves",
     {}, {}, UiText{284}, UiText{285}, make_curves, EffectCategory::Colour, false},
    {"black-white", "Black & White, Desaturate",
     kBlackWhiteParams, {}, UiText{262}, UiText{263}, make_black_white, EffectCategory::Colour, true},
    {"sepia", "Sepia, Photo Filter",
     kSepiaParams, {}, UiText{341}, UiText{342}, make_sepia, EffectCategory::Colour, true},
    {"colorize", "Tint, Colorize",
     kColorizeParams, {}, UiText{280}, UiText{281}, make_colorize, EffectCategory::Colour, false},
    {"invert", "Invert",
     kInvertParams, {}, UiText{310}, UiText{311}, make_invert, EffectCategory::Colour, false},
    {"fill", "Fill",
     kFillParams, {}, UiText{294}, UiText{295}, make_fill, EffectCategory::Colour, true},
    {"mosaic", "Mosaic, Pixelate",
     kMosaicParams, {}, UiText{325}, UiText{326}, make_mosaic, EffectCategory::Style, true},
    {"posterize", "Posterize",
     kPosterizeParams, {}, UiText{333}, UiText{334}, make_posterize, EffectCategory::Style, false},
    {"find-edges", "Find Edges",
     kFindEdgesParams, {}, UiText{292}, UiText{293}, make_find_edges, EffectCategory::Style, false},
    {"noise", "Add Noise, Film Grain",
     kNoiseParams, kNoiseSwitches, UiText{304}, UiText{305}, make_noise, EffectCategory::Style, true},
    {"vignette", "Vignette",
     kVignetteParams, {}, UiText{365}, UiText{366}, make_vignette, EffectCategory::Frame, true},
    {"letterbox", "Letterbox, Cinematic bars",
     kLetterboxParams, {}, UiText{314}, UiText{315}, make_letterbox, EffectCategory::Frame, false},
    {"twirl", "Twirl",
     kTwirlParams, {}, UiText{363}, UiText{364}, make_twirl, EffectCategory::BendAndTwist, false},
    {"puppet", "Puppet Pin",
     {}, {}, UiText{335}, UiText{336}, make_puppet, EffectCategory::BendAndTwist, false},
    {"bulge", "Bulge, Pinch",
     kBulgeParams, {}, UiText{268}, UiText{269}, make_bulge, EffectCategory::BendAndTwist, false},
    {"mirror", "Mirror, Flip",
     kMirrorParams, {}, UiText{323}, UiText{324}, make_mirror, EffectCategory::BendAndTwist, false},
    {"chroma-key", "Color Key, Keylight, Chroma Key",
     kChromaKeyParams, {}, UiText{306}, UiText{307}, make_chroma_key, EffectCategory::CutOut, true},
    {"cutout", "Roto Brush, Remove Background, Rotoscope",
     kCutoutParams, kCutoutSwitches, UiText{321}, UiText{322}, make_cutout, EffectCategory::CutOut, true},
    {"luma-key", "Luma Key",
     kLumaKeyParams, kLumaKeySwitches, UiText{319}, UiText{320}, make_luma_key, EffectCategory::CutOut, false},
    {"drop-shadow", "Drop Shadow",
     kDropShadowParams, {}, UiText{343}, UiText{344}, make_drop_shadow, EffectCategory::LightAndShadow, true},
    {"glow", "Glow",
     kGlowParams, {}, UiText{300}, UiText{301}, make_glow, EffectCategory::LightAndShadow, true},
    {"radial-blur", "Radial Blur, Zoom Blur",
     kRadialBlurParams, kRadialBlurSwitches, UiText{351}, UiText{352},
     make_radial_blur, EffectCategory::BlurAndSharpen, false},
    {"box-blur", "Box Blur, Fast Blur",
     kBoxBlurParams, {}, UiText{337}, UiText{338}, make_box_blur, EffectCategory::BlurAndSharpen, false},
    {"median", "Median",
     kMedianParams, {}, UiText{349}, UiText{350}, make_median, EffectCategory::BlurAndSharpen, false},
    {"remove-noise", "Remove Grain, Denoise",
     kRemoveNoiseParams, {}, UiText{286}, UiText{287}, make_remove_noise, EffectCategory::BlurAndSharpen, false},
    {"tint", "Tint, Duotone",
     kTintParams, {}, UiText{357}, UiText{358}, make_tint, EffectCategory::Colour, true},
    {"tritone", "Tritone",
     kTritoneParams, {}, UiText{359}, UiText{360}, make_tritone, EffectCategory::Colour, false},
    {"photo-filter", "Photo Filter, Warming filter",
     kPhotoFilterParams, {}, UiText{312}, UiText{313}, make_photo_filter, EffectCategory::Colour, true},
    {"outline", "Stroke, Outline",
     kOutlineParams, {}, UiText{266}, UiText{267}, make_outline, EffectCategory::Style, true},
    {"dizore-tile", "Dizore Tile",
     kDizoreTileParams, kDizoreTileSwitches, UiText{339}, UiText{340},
     make_dizore_tile, EffectCategory::BendAndTwist, false},
    {"wave-warp", "Wave Warp",
     kWaveWarpParams, {}, UiText{367}, UiText{368}, make_wave_warp, EffectCategory::BendAndTwist, true},
    {"turbulence", "Turbulent Displace",
     kTurbulenceParams, {}, UiText{371}, UiText{372}, make_turbulence, EffectCategory::BendAndTwist, false},
    {"offset", "Offset",
     kOffsetParams, {}, UiText{347}, UiText{348}, make_offset, EffectCategory::BendAndTwist, false},
    {"corner-pin", "Corner Pin",
     kCornerPinParams, {}, UiText{331}, UiText{332}, make_corner_pin, EffectCategory::BendAndTwist, false},
    {"transform", "Transform",
     kTransformParams, {}, UiText{327}, UiText{328}, make_transform, EffectCategory::BendAndTwist, false},
    {"gradient-ramp", "Gradient Ramp",
     kGradientRampParams, kGradientRampSwitches, UiText{302}, UiText{303},
     make_gradient_ramp, EffectCategory::PaintAndGenerate, true},
    {"four-color-gradient", "4-Color Gradient",
     kFourColorGradientParams, {}, UiText{298}, UiText{299},
     make_four_color_gradient, EffectCategory::PaintAndGenerate, false},
    {"fractal-noise", "Fractal Noise",
     kFractalNoiseParams, {}, UiText{278}, UiText{279}, make_fractal_noise, EffectCategory::PaintAndGenerate, false},
    {"checkerboard", "Checkerboard",
     kCheckerboardParams, {}, UiText{270}, UiText{271}, make_checkerboard, EffectCategory::PaintAndGenerate, false},
    {"particles", "Particle Playground, Particle World",
     kParticlesParams, {}, UiText{329}, UiText{330}, make_particles, EffectCategory::PaintAndGenerate, true},
    {"timecode", "Timecode",
     kTimecodeParams, {}, UiText{355}, UiText{356}, make_timecode, EffectCategory::PaintAndGenerate, false},
    {"lens-flare", "Lens Flare",
     kLensFlareParams, {}, UiText{296}, UiText{297}, make_lens_flare, EffectCategory::LightAndShadow, true},
    {"simple-choker", "Simple Choker, Matte Choker",
     kSimpleChokerParams, {}, UiText{272}, UiText{273}, make_simple_choker, EffectCategory::CutOut, false},
    {"bevel-alpha", "Bevel Alpha, Bevel and Emboss",
     kBevelAlphaParams, {}, UiText{260}, UiText{261}, make_bevel_alpha, EffectCategory::LightAndShadow, false},
    {"echo", "Echo",
     kEchoParams, {}, UiText{290}, UiText{291}, make_echo, EffectCategory::Time, true},
    {"posterize-time", "Posterize Time",
     kPosterizeTimeParams, {}, UiText{274}, UiText{275}, make_posterize_time, EffectCategory::Time, false},
    {"linear-wipe", "Linear Wipe",
     kLinearWipeParams, {}, UiText{369}, UiText{370}, make_linear_wipe, EffectCategory::RevealAndHide, true},
    {"radial-wipe", "Radial Wipe",
     kRadialWipeParams, {}, UiText{276}, UiText{277}, make_radial_wipe, EffectCategory::RevealAndHide, false},
    {"block-dissolve", "Block Dissolve",
     kBlockDissolveParams, {}, UiText{288}, UiText{289}, make_block_dissolve, EffectCategory::RevealAndHide, false},
}};

constinit const std::array<UiText, kEffectCategories> kEffectCategoryNames = {{
    UiText{373}, UiText{374}, UiText{381}, UiText{376}, UiText{375},
    UiText{378}, UiText{379}, UiText{377}, UiText{382}, UiText{380}}};

const EffectEntry* find_effect_entry(const Effect& effect) {
    const auto id = effect_kind_id(effect);
    for (const auto& entry : EFFECT_CATALOGUE) {
        if (entry.id.size() == id.size() && entry.id == id) return &entry;
    }
    return nullptr;
}

}  // namespace model
