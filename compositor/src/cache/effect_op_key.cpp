#include "compositor/cache/key_json.hpp"
#include "platform/overloaded.hpp"

namespace compositor::cache {

namespace {

using namespace ops;

// Each operation's fields in their key order.
void fields(KeyWriter& w, const Blur& op) { put(w.key("radius"), op.radius); }
void fields(KeyWriter& w, const DirectionalBlur& op) {
    put(w.key("angle"), op.angle);
    put(w.key("length"), op.length);
}
void fields(KeyWriter& w, const ColorCorrect& op) {
    put(w.key("exposure"), op.exposure);
    put(w.key("temperature"), op.temperature);
    put(w.key("tint"), op.tint);
    put(w.key("brightness"), op.brightness);
    put(w.key("contrast"), op.contrast);
    put(w.key("saturation"), op.saturation);
    put(w.key("hue"), op.hue);
    put(w.key("gamma"), op.gamma);
}
void fields(KeyWriter& w, const Levels& op) {
    put(w.key("input_black"), op.input_black);
    put(w.key("input_white"), op.input_white);
    put(w.key("gamma"), op.gamma);
    put(w.key("output_black"), op.output_black);
    put(w.key("output_white"), op.output_white);
}
void fields(KeyWriter& w, const Curves& op) {
    put(w.key("master"), op.master);
    put(w.key("red"), op.red);
    put(w.key("green"), op.green);
    put(w.key("blue"), op.blue);
}
void fields(KeyWriter& w, const DropShadow& op) {
    put(w.key("color"), op.color);
    put(w.key("opacity"), op.opacity);
    put(w.key("direction"), op.direction);
    put(w.key("distance"), op.distance);
    put(w.key("softness"), op.softness);
}
void fields(KeyWriter& w, const Glow& op) {
    put(w.key("threshold"), op.threshold);
    put(w.key("radius"), op.radius);
    put(w.key("intensity"), op.intensity);
    put(w.key("color"), op.color);
}
void fields(KeyWriter& w, const Sharpen& op) {
    put(w.key("amount"), op.amount);
    put(w.key("radius"), op.radius);
}
void fields(KeyWriter& w, const ChromaKey& op) {
    put(w.key("key"), op.key);
    put(w.key("tolerance"), op.tolerance);
    put(w.key("softness"), op.softness);
    put(w.key("spill"), op.spill);
}
void fields(KeyWriter& w, const Lut& op) {
    put(w.key("id"), op.id);
    put(w.key("amount"), op.amount);
    put(w.key("perceptual"), op.perceptual);
}
void fields(KeyWriter& w, const Fill& op) {
    put(w.key("color"), op.color);
    put(w.key("opacity"), op.opacity);
}
void fields(KeyWriter& w, const Mosaic& op) { put(w.key("size"), op.size); }
void fields(KeyWriter& w, const Posterize& op) { put(w.key("levels"), op.levels); }
void fields(KeyWriter& w, const FindEdges& op) { put(w.key("amount"), op.amount); }
void fields(KeyWriter& w, const Noise& op) {
    put(w.key("amount"), op.amount);
    put(w.key("color"), op.color);
    put(w.key("seed"), op.seed);
}
void fields(KeyWriter& w, const BlackWhite& op) { put(w.key("amount"), op.amount); }
void fields(KeyWriter& w, const Sepia& op) { put(w.key("amount"), op.amount); }
void fields(KeyWriter& w, const Invert& op) { put(w.key("amount"), op.amount); }
void fields(KeyWriter& w, const Colorize& op) {
    put(w.key("hue"), op.hue);
    put(w.key("amount"), op.amount);
}
void fields(KeyWriter& w, const LumaKey& op) {
    put(w.key("threshold"), op.threshold);
    put(w.key("softness"), op.softness);
    put(w.key("invert"), op.invert);
}
void fields(KeyWriter& w, const Twirl& op) {
    put(w.key("angle"), op.angle);
    put(w.key("radius"), op.radius);
    put(w.key("center"), op.center);
}
void fields(KeyWriter& w, const Bulge& op) {
    put(w.key("amount"), op.amount);
    put(w.key("radius"), op.radius);
    put(w.key("center"), op.center);
}
void fields(KeyWriter& w, const Mirror& op) {
    put(w.key("center"), op.center);
    put(w.key("angle"), op.angle);
}
void fields(KeyWriter& w, const Vignette& op) {
    put(w.key("amount"), op.amount);
    put(w.key("size"), op.size);
}
void fields(KeyWriter& w, const Letterbox& op) { put(w.key("height"), op.height); }
void fields(KeyWriter& w, const BlurArea& op) {
    put(w.key("center"), op.center);
    put(w.key("size"), op.size);
    put(w.key("block"), op.block);
}
void fields(KeyWriter& w, const Tone& op) {
    put(w.key("highlights"), op.highlights);
    put(w.key("shadows"), op.shadows);
    put(w.key("whites"), op.whites);
    put(w.key("blacks"), op.blacks);
    put(w.key("vibrance"), op.vibrance);
    put(w.key("faded"), op.faded);
}
void fields(KeyWriter& w, const RadialBlur& op) {
    put(w.key("amount"), op.amount);
    put(w.key("center"), op.center);
    put(w.key("zoom"), op.zoom);
}
void fields(KeyWriter& w, const BoxBlur& op) { put(w.key("radius"), op.radius); }
void fields(KeyWriter& w, const ToneMap& op) {
    put(w.key("colors"), op.colors);
    put(w.key("amount"), op.amount);
}
void fields(KeyWriter& w, const PhotoFilter& op) {
    put(w.key("color"), op.color);
    put(w.key("density"), op.density);
}
void fields(KeyWriter& w, const DizoreTile& op) {
    put(w.key("width"), op.width);
    put(w.key("height"), op.height);
    put(w.key("mirror"), op.mirror);
}
void fields(KeyWriter& w, const Outline& op) {
    put(w.key("color"), op.color);
    put(w.key("width"), op.width);
}
void fields(KeyWriter& w, const WaveWarp& op) {
    put(w.key("height"), op.height);
    put(w.key("width"), op.width);
    put(w.key("direction"), op.direction);
    put(w.key("phase"), op.phase);
}
void fields(KeyWriter& w, const Turbulence& op) {
    put(w.key("amount"), op.amount);
    put(w.key("size"), op.size);
    put(w.key("evolution"), op.evolution);
    put(w.key("seed"), op.seed);
}
void fields(KeyWriter& w, const Offset& op) { put(w.key("shift"), op.shift); }
void fields(KeyWriter& w, const CornerPin& op) { put(w.key("corners"), op.corners); }
void fields(KeyWriter& w, const Puppet& op) { put(w.key("pins"), op.pins); }
void fields(KeyWriter& w, const Reposition& op) {
    put(w.key("anchor"), op.anchor);
    put(w.key("position"), op.position);
    put(w.key("scale"), op.scale);
    put(w.key("rotation"), op.rotation);
    put(w.key("opacity"), op.opacity);
}
void fields(KeyWriter& w, const Paint& op) {
    std::visit(platform::Overloaded{
                   [&](const RampLook& look) {
                       w.key("look").string("ramp");
                       put(w.key("start"), look.start);
                       put(w.key("end"), look.end);
                       put(w.key("from"), look.from);
                       put(w.key("to"), look.to);
                       put(w.key("radial"), look.radial);
                   },
                   [&](const FourCornersLook& look) {
                       w.key("look").string("four-corners");
                       put(w.key("colors"), look.colors);
                   },
                   [&](const NoiseLook& look) {
                       w.key("look").string("noise");
                       put(w.key("size"), look.size);
                       put(w.key("contrast"), look.contrast);
                       put(w.key("brightness"), look.brightness);
                       put(w.key("octaves"), look.octaves);
                       put(w.key("evolution"), look.evolution);
                       put(w.key("seed"), look.seed);
                   },
                   [&](const CheckersLook& look) {
                       w.key("look").string("checkers");
                       put(w.key("size"), look.size);
                       put(w.key("a"), look.a);
                       put(w.key("b"), look.b);
                   },
               },
               op.look);
}
void fields(KeyWriter& w, const Particles& op) {
    put(w.key("rate"), op.rate);
    put(w.key("life"), op.life);
    put(w.key("producer"), op.producer);
    put(w.key("velocity"), op.velocity);
    put(w.key("spread"), op.spread);
    put(w.key("direction"), op.direction);
    put(w.key("gravity"), op.gravity);
    put(w.key("size"), op.size);
    put(w.key("color"), op.color);
    put(w.key("end_color"), op.end_color);
    put(w.key("seed"), op.seed);
    put(w.key("time"), op.time);
}
void fields(KeyWriter& w, const Timecode& op) {
    put(w.key("size"), op.size);
    put(w.key("position"), op.position);
    put(w.key("color"), op.color);
    put(w.key("fps"), op.fps);
    put(w.key("time"), op.time);
}
void fields(KeyWriter& w, const LensFlare& op) {
    put(w.key("center"), op.center);
    put(w.key("brightness"), op.brightness);
    put(w.key("color"), op.color);
}
void fields(KeyWriter& w, const Choker& op) { put(w.key("amount"), op.amount); }
void fields(KeyWriter& w, const Bevel& op) {
    put(w.key("thickness"), op.thickness);
    put(w.key("angle"), op.angle);
    put(w.key("intensity"), op.intensity);
}
void fields(KeyWriter& w, const Median& op) { put(w.key("radius"), op.radius); }
void fields(KeyWriter& w, const Denoise& op) { put(w.key("amount"), op.amount); }
void fields(KeyWriter&, const Timing&) {}
void fields(KeyWriter& w, const Wipe& op) {
    std::visit(platform::Overloaded{
                   [&](const LinearWipe& form) {
                       w.key("wipe").string("linear");
                       put(w.key("completion"), op.completion);
                       put(w.key("angle"), form.angle);
                       put(w.key("feather"), form.feather);
                   },
                   [&](const RadialWipe& form) {
                       w.key("wipe").string("radial");
                       put(w.key("completion"), op.completion);
                       put(w.key("start"), form.start);
                       put(w.key("center"), form.center);
                   },
                   [&](const BlockWipe& form) {
                       w.key("wipe").string("blocks");
                       put(w.key("completion"), op.completion);
                       put(w.key("block"), form.block);
                       put(w.key("seed"), form.seed);
                   },
               },
               op.form);
}

}  // namespace

void write_effect_op_json(const EffectOp& op, KeyWriter& w) {
    begin_kind(w, kEffectOpNames[op.index()]);
    std::visit([&](const auto& payload) { fields(w, payload); }, op);
    w.end_object();
}

}  // namespace compositor::cache
