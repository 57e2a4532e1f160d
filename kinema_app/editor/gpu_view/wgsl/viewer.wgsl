// The viewer: the frame in its rectangle over the canvas colour, a checkerboard (or check
// colour A) under it. One triangle covers the target. The frame is filtered linearly by
// hand (texel centres, clamped to the edge), as the CPU draws it.

struct Params {
    rect: vec4<f32>,
    canvas: vec4<f32>,
    check_a: vec4<f32>,
    check_b: vec4<f32>,
    linear: u32,
    checker: u32,
    cell: f32,
    p2: u32,
}

@group(0) @binding(0) var picture: texture_2d<f32>;
@group(0) @binding(2) var<uniform> params: Params;

struct VertexOut {
    @builtin(position) position: vec4<f32>,
}

@vertex
fn vs(@builtin(vertex_index) i: u32) -> VertexOut {
    let uv = vec2<f32>(f32((i << 1u) & 2u), f32(i & 2u));
    var out: VertexOut;
    out.position = vec4<f32>(uv * 2.0 - 1.0, 0.0, 1.0);
    return out;
}

fn texel(x: i32, y: i32, size: vec2<i32>) -> vec4<f32> {
    return textureLoad(picture, vec2<i32>(clamp(x, 0, size.x - 1), clamp(y, 0, size.y - 1)), 0);
}

fn sample_linear(uv: vec2<f32>) -> vec4<f32> {
    let size = vec2<i32>(textureDimensions(picture));
    let t = uv * vec2<f32>(size) - 0.5;
    let base = floor(t);
    let f = t - base;
    let x = i32(base.x);
    let y = i32(base.y);
    let top = mix(texel(x, y, size), texel(x + 1, y, size), f.x);
    let bottom = mix(texel(x, y + 1, size), texel(x + 1, y + 1, size), f.x);
    return mix(top, bottom, f.y);
}

fn decode(c: f32) -> f32 {
    if (c <= 0.04045) {
        return c / 12.92;
    }
    return pow((c + 0.055) / 1.055, 2.4);
}

@fragment
fn fs(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let offset = pos.xy - params.rect.xy;
    let uv = offset / params.rect.zw;
    var colour = params.canvas.rgb;
    if (all(uv >= vec2<f32>(0.0)) && all(uv <= vec2<f32>(1.0))) {
        var under = params.check_a.rgb;
        if (params.checker != 0u) {
            let q = vec2<i32>(floor(offset / params.cell));
            if (((q.x + q.y) % 2) != 0) {
                under = params.check_b.rgb;
            }
        }
        let c = sample_linear(uv);
        colour = mix(under, c.rgb, c.a);
    }
    if (params.linear != 0u) {
        colour = vec3<f32>(decode(colour.r), decode(colour.g), decode(colour.b));
    }
    return vec4<f32>(colour, 1.0);
}
