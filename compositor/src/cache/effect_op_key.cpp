#include "compositor/cache/key_json.hpp"
#include "platform/overloaded.hpp"

namespace compositor::cache {

namespace {

using namespace ops;

void put_points(KeyJsonObject& o, std::string_view key, const CurvePoints& points) {
    key_json_write_f32_list(std::span<const raster::adjust::CurvePoint>(points), o.key(key));
}

void put_curve(KeyJsonObject& o, std::string_view key, const std::optional<CurvePoints>& points) {
    if (points) put_points(o, key, *points);
    else o.put_null(key);
}

void put_point(KeyJsonObject& o, std::string_view key, Point p) { o.put_f32_pair(key, p.x, p.y); }

void put_rgb_list(KeyJsonObject& o, std::string_view key, std::span<const Rgb> colors) {
    KeySink& sink = o.key(key);
    key_json_write_array(sink, colors.size(), [&](std::size_t i) { key_json_write_rgb(colors[i], sink); });
}

// Each operation's fields in their key order.
void fields(KeyJsonObject& o, const Blur& op) { o.put_f32("radius", op.radius); }
void fields(KeyJsonObject& o, const DirectionalBlur& op) {
    o.put_f32("angle", op.angle);
    o.put_f32("length", op.length);
}
void fields(KeyJsonObject& o, const ColorCorrect& op) {
    o.put_f32("exposure", op.exposure);
    o.put_f32("temperature", op.temperature);
    o.put_f32("tint", op.tint);
    o.put_f32("brightness", op.brightness);
    o.put_f32("contrast", op.contrast);
    o.put_f32("saturation", op.saturation);
    o.put_f32("hue", op.hue);
    o.put_f32("gamma", op.gamma);
}
void fields(KeyJsonObject& o, const Levels& op) {
    o.put_f32("input_black", op.input_black);
    o.put_f32("input_white", op.input_white);
    o.put_f32("gamma", op.gamma);
    o.put_f32("output_black", op.output_black);
    o.put_f32("output_white", op.output_white);
}
void fields(KeyJsonObject& o, const Curves& op) {
    put_points(o, "master", op.master);
    put_curve(o, "red", op.red);
    put_curve(o, "green", op.green);
    put_curve(o, "blue", op.blue);
}
void fields(KeyJsonObject& o, const DropShadow& op) {
    o.put_color("color", op.color);
    o.put_f32("opacity", op.opacity);
    o.put_f32("direction", op.direction);
    o.put_f32("distance", op.distance);
    o.put_f32("softness", op.softness);
}
void fields(KeyJsonObject& o, const Glow& op) {
    o.put_f32("threshold", op.threshold);
    o.put_f32("radius", op.radius);
    o.put_f32("intensity", op.intensity);
    if (op.color) o.put_color("color", *op.color);
    else o.put_null("color");
}
void fields(KeyJsonObject& o, const Sharpen& op) {
    o.put_f32("amount", op.amount);
    o.put_f32("radius", op.radius);
}
void fields(KeyJsonObject& o, const ChromaKey& op) {
    o.put_rgb("key", op.key);
    o.put_f32("tolerance", op.tolerance);
    o.put_f32("softness", op.softness);
    o.put_f32("spill", op.spill);
}
void fields(KeyJsonObject& o, const Lut& op) {
    write_digest_json(op.id, o.key("id"));
    o.put_f32("amount", op.amount);
    o.put_bool("perceptual", op.perceptual);
}
void fields(KeyJsonObject& o, const Fill& op) {
    o.put_color("color", op.color);
    o.put_f32("opacity", op.opacity);
}
void fields(KeyJsonObject& o, const Mosaic& op) { o.put_f32("size", op.size); }
void fields(KeyJsonObject& o, const Posterize& op) { o.put_f32("levels", op.levels); }
void fields(KeyJsonObject& o, const FindEdges& op) { o.put_f32("amount", op.amount); }
void fields(KeyJsonObject& o, const Noise& op) {
    o.put_f32("amount", op.amount);
    o.put_bool("color", op.color);
    o.put_u32("seed", op.seed);
}
void fields(KeyJsonObject& o, const BlackWhite& op) { o.put_f32("amount", op.amount); }
void fields(KeyJsonObject& o, const Sepia& op) { o.put_f32("amount", op.amount); }
void fields(KeyJsonObject& o, const Invert& op) { o.put_f32("amount", op.amount); }
void fields(KeyJsonObject& o, const Colorize& op) {
    o.put_f32("hue", op.hue);
    o.put_f32("amount", op.amount);
}
void fields(KeyJsonObject& o, const LumaKey& op) {
    o.put_f32("threshold", op.threshold);
    o.put_f32("softness", op.softness);
    o.put_bool("invert", op.invert);
}
void fields(KeyJsonObject& o, const Twirl& op) {
    o.put_f32("angle", op.angle);
    o.put_f32("radius", op.radius);
    put_point(o, "center", op.center);
}
void fields(KeyJsonObject& o, const Bulge& op) {
    o.put_f32("amount", op.amount);
    o.put_f32("radius", op.radius);
    put_point(o, "center", op.center);
}
void fields(KeyJsonObject& o, const Mirror& op) {
    put_point(o, "center", op.center);
    o.put_f32("angle", op.angle);
}
void fields(KeyJsonObject& o, const Vignette& op) {
    o.put_f32("amount", op.amount);
    o.put_f32("size", op.size);
}
void fields(KeyJsonObject& o, const Letterbox& op) { o.put_f32("height", op.height); }
void fields(KeyJsonObject& o, const BlurArea& op) {
    put_point(o, "center", op.center);
    put_point(o, "size", op.size);
    o.put_f32("block", op.block);
}
void fields(KeyJsonObject& o, const Tone& op) {
    o.put_f32("highlights", op.highlights);
    o.put_f32("shadows", op.shadows);
    o.put_f32("whites", op.whites);
    o.put_f32("blacks", op.blacks);
    o.put_f32("vibrance", op.vibrance);
    o.put_f32("faded", op.faded);
}
void fields(KeyJsonObject& o, const RadialBlur& op) {
    o.put_f32("amount", op.amount);
    put_point(o, "center", op.center);
    o.put_bool("zoom", op.zoom);
}
void fields(KeyJsonObject& o, const BoxBlur& op) { o.put_f32("radius", op.radius); }
void fields(KeyJsonObject& o, const ToneMap& op) {
    put_rgb_list(o, "colors", op.colors);
    o.put_f32("amount", op.amount);
}
void fields(KeyJsonObject& o, const PhotoFilter& op) {
    o.put_rgb("color", op.color);
    o.put_f32("density", op.density);
}
void fields(KeyJsonObject& o, const DizoreTile& op) {
    o.put_f32("width", op.width);
    o.put_f32("height", op.height);
    o.put_bool("mirror", op.mirror);
}
void fields(KeyJsonObject& o, const Outline& op) {
    o.put_color("color", op.color);
    o.put_f32("width", op.width);
}
void fields(KeyJsonObject& o, const WaveWarp& op) {
    o.put_f32("height", op.height);
    o.put_f32("width", op.width);
    o.put_f32("direction", op.direction);
    o.put_f32("phase", op.phase);
}
void fields(KeyJsonObject& o, const Turbulence& op) {
    o.put_f32("amount", op.amount);
    o.put_f32("size", op.size);
    o.put_f32("evolution", op.evolution);
    o.put_u32("seed", op.seed);
}
void fields(KeyJsonObject& o, const Offset& op) { put_point(o, "shift", op.shift); }
void fields(KeyJsonObject& o, const CornerPin& op) {
    key_json_write_f32_list(std::span<const Point>(op.corners), o.key("corners"));
}
void fields(KeyJsonObject& o, const Puppet& op) {
    KeySink& sink = o.key("pins");
    key_json_write_array(sink, op.pins.size(), [&](std::size_t i) {
        const Point ends[] = {op.pins[i].rest, op.pins[i].current};
        key_json_write_f32_list(std::span<const Point>(ends), sink);
    });
}
void fields(KeyJsonObject& o, const Reposition& op) {
    put_point(o, "anchor", op.anchor);
    put_point(o, "position", op.position);
    o.put_f32("scale", op.scale);
    o.put_f32("rotation", op.rotation);
    o.put_f32("opacity", op.opacity);
}
void fields(KeyJsonObject& o, const Paint& op) {
    std::visit(platform::Overloaded{
                   [&](const RampLook& look) {
                       o.put_word("look", "ramp");
                       put_point(o, "start", look.start);
                       put_point(o, "end", look.end);
                       o.put_rgb("from", look.from);
                       o.put_rgb("to", look.to);
                       o.put_radial(look.radial);
                   },
                   [&](const FourCornersLook& look) {
                       o.put_word("look", "four-corners");
                       put_rgb_list(o, "colors", look.colors);
                   },
                   [&](const NoiseLook& look) {
                       o.put_word("look", "noise");
                       o.put_f32("size", look.size);
                       o.put_f32("contrast", look.contrast);
                       o.put_f32("brightness", look.brightness);
                       o.put_u32("octaves", look.octaves);
                       o.put_f32("evolution", look.evolution);
                       o.put_u32("seed", look.seed);
                   },
                   [&](const CheckersLook& look) {
                       o.put_word("look", "checkers");
                       o.put_f32("size", look.size);
                       o.put_rgb("a", look.a);
                       o.put_rgb("b", look.b);
                   },
               },
               op.look);
}
void fields(KeyJsonObject& o, const Particles& op) {
    o.put_f32("rate", op.rate);
    o.put_f32("life", op.life);
    put_point(o, "producer", op.producer);
    o.put_f32("velocity", op.velocity);
    o.put_f32("spread", op.spread);
    o.put_f32("direction", op.direction);
    o.put_f32("gravity", op.gravity);
    o.put_f32("size", op.size);
    o.put_color("color", op.color);
    o.put_color("end_color", op.end_color);
    o.put_u32("seed", op.seed);
    o.put_f64("time", op.time);
}
void fields(KeyJsonObject& o, const Timecode& op) {
    o.put_f32("size", op.size);
    put_point(o, "position", op.position);
    o.put_color("color", op.color);
    o.put_f32("fps", op.fps);
    o.put_f64("time", op.time);
}
void fields(KeyJsonObject& o, const LensFlare& op) {
    put_point(o, "center", op.center);
    o.put_f32("brightness", op.brightness);
    o.put_rgb("color", op.color);
}
void fields(KeyJsonObject& o, const Choker& op) { o.put_f32("amount", op.amount); }
void fields(KeyJsonObject& o, const Bevel& op) {
    o.put_f32("thickness", op.thickness);
    o.put_f32("angle", op.angle);
    o.put_f32("intensity", op.intensity);
}
void fields(KeyJsonObject& o, const Median& op) { o.put_f32("radius", op.radius); }
void fields(KeyJsonObject& o, const Denoise& op) { o.put_f32("amount", op.amount); }
void fields(KeyJsonObject&, const Timing&) {}
void fields(KeyJsonObject& o, const Wipe& op) {
    std::visit(platform::Overloaded{
                   [&](const LinearWipe& w) {
                       o.put_word("wipe", "linear");
                       o.put_f32("completion", op.completion);
                       o.put_f32("angle", w.angle);
                       o.put_f32("feather", w.feather);
                   },
                   [&](const RadialWipe& w) {
                       o.put_word("wipe", "radial");
                       o.put_f32("completion", op.completion);
                       o.put_f32("start", w.start);
                       put_point(o, "center", w.center);
                   },
                   [&](const BlockWipe& w) {
                       o.put_word("wipe", "blocks");
                       o.put_f32("completion", op.completion);
                       o.put_f32("block", w.block);
                       o.put_u32("seed", w.seed);
                   },
               },
               op.form);
}

}  // namespace

void write_effect_op_json(const EffectOp& op, KeySink& sink) {
    KeyJsonObject object = KeyJsonObject::open_kind(sink, kEffectOpNames[op.index()]);
    std::visit([&](const auto& payload) { fields(object, payload); }, op);
    object.close();
}

}  // namespace compositor::cache
