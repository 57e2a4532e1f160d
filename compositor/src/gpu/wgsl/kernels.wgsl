// One fragment entry point per compositor operation. Each draws a single triangle that
// covers the whole target, an Rgba16Float texture of linear, premultiplied light, and
// computes what the CPU code of the same name computes.

struct Params {
    v: array<vec4<f32>, 16>,
}

@group(0) @binding(0) var<uniform> p: Params;
@group(0) @binding(1) var ta: texture_2d<f32>;
@group(0) @binding(2) var tb: texture_2d<f32>;
@group(0) @binding(3) var tc: texture_2d<f32>;
@group(0) @binding(4) var<storage, read> table: array<f32>;
// The same table read as words, for tables that hold indices beyond 2^24.
@group(0) @binding(4) var<storage, read> words: array<u32>;

@vertex
fn vs(@builtin(vertex_index) i: u32) -> @builtin(position) vec4<f32> {
    let uv = vec2<f32>(f32((i << 1u) & 2u), f32(i & 2u));
    return vec4<f32>(uv * 2.0 - 1.0, 0.0, 1.0);
}

// ---- Shared functions ----

fn pixel(pos: vec4<f32>) -> vec2<i32> {
    return vec2<i32>(floor(pos.xy));
}

fn dims(t: texture_2d<f32>) -> vec2<i32> {
    return vec2<i32>(textureDimensions(t));
}

fn load(t: texture_2d<f32>, x: i32, y: i32) -> vec4<f32> {
    let d = dims(t);
    if (x < 0 || y < 0 || x >= d.x || y >= d.y) {
        return vec4<f32>(0.0);
    }
    return textureLoad(t, vec2<i32>(x, y), 0);
}

fn load_clamped(t: texture_2d<f32>, x: i32, y: i32) -> vec4<f32> {
    let d = dims(t);
    return textureLoad(t, vec2<i32>(clamp(x, 0, d.x - 1), clamp(y, 0, d.y - 1)), 0);
}

fn to_index(v: f32) -> i32 {
    return i32(clamp(v, -4.0, 10000000.0));
}

fn bilinear(t: texture_2d<f32>, x: f32, y: f32) -> vec4<f32> {
    let fx0 = x - 0.5;
    let fy0 = y - 0.5;
    let x0 = floor(fx0);
    let y0 = floor(fy0);
    let fx = fx0 - x0;
    let fy = fy0 - y0;
    let ix = to_index(x0);
    let iy = to_index(y0);
    let a = load(t, ix, iy);
    let b = load(t, ix + 1, iy);
    let c = load(t, ix, iy + 1);
    let d = load(t, ix + 1, iy + 1);
    let top = a + (b - a) * fx;
    let bottom = c + (d - c) * fx;
    return top + (bottom - top) * fy;
}

fn bilinear_held(t: texture_2d<f32>, x: f32, y: f32) -> vec4<f32> {
    let d = dims(t);
    let cx = clamp(x, 0.0, f32(d.x - 1));
    let cy = clamp(y, 0.0, f32(d.y - 1));
    let x0 = floor(cx);
    let y0 = floor(cy);
    let ix = i32(x0);
    let iy = i32(y0);
    let ix1 = min(ix + 1, d.x - 1);
    let iy1 = min(iy + 1, d.y - 1);
    let tx = cx - x0;
    let ty = cy - y0;
    let a = textureLoad(t, vec2<i32>(ix, iy), 0);
    let b = textureLoad(t, vec2<i32>(ix1, iy), 0);
    let c = textureLoad(t, vec2<i32>(ix, iy1), 0);
    let e = textureLoad(t, vec2<i32>(ix1, iy1), 0);
    let top = a + (b - a) * tx;
    let bottom = c + (e - c) * tx;
    return top + (bottom - top) * ty;
}

fn to_srgb1(c: f32) -> f32 {
    if (c <= 0.0031308) {
        return 12.92 * c;
    }
    return 1.055 * pow(c, 1.0 / 2.4) - 0.055;
}

fn to_srgb(c: vec3<f32>) -> vec3<f32> {
    return vec3<f32>(to_srgb1(c.r), to_srgb1(c.g), to_srgb1(c.b));
}

fn to_linear1(c: f32) -> f32 {
    if (c <= 0.04045) {
        return c / 12.92;
    }
    return pow((c + 0.055) / 1.055, 2.4);
}

fn to_linear(c: vec3<f32>) -> vec3<f32> {
    return vec3<f32>(to_linear1(c.r), to_linear1(c.g), to_linear1(c.b));
}

fn luma709(c: vec3<f32>) -> f32 {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

fn smooth01(t: f32) -> f32 {
    return t * t * (3.0 - 2.0 * t);
}

fn step_smooth(e0: f32, e1: f32, x: f32) -> f32 {
    if (e1 <= e0) {
        return select(0.0, 1.0, x >= e0);
    }
    return smooth01(clamp((x - e0) / (e1 - e0), 0.0, 1.0));
}

fn hash01(x: i32, y: i32, seed: u32) -> f32 {
    var h = (bitcast<u32>(x) * 0x9E3779B1u) ^ (bitcast<u32>(y) * 0x85EBCA77u) ^ (seed * 0xC2B2AE3Du);
    h = h ^ (h >> 15u);
    h = h * 0x2C1B3C6Du;
    h = h ^ (h >> 12u);
    h = h * 0x297A2D39u;
    h = h ^ (h >> 15u);
    return f32(h >> 8u) / 16777216.0;
}

fn vnoise(x: f32, y: f32, seed: u32) -> f32 {
    let x0 = floor(x);
    let y0 = floor(y);
    let u = smooth01(x - x0);
    let v = smooth01(y - y0);
    let ix = i32(x0);
    let iy = i32(y0);
    let a = hash01(ix, iy, seed);
    let b = hash01(ix + 1, iy, seed);
    let c = hash01(ix, iy + 1, seed);
    let d = hash01(ix + 1, iy + 1, seed);
    let top = a + (b - a) * u;
    let bottom = c + (d - c) * u;
    return top + (bottom - top) * v;
}

fn evolving(x: f32, y: f32, seed: u32, z: f32) -> f32 {
    let z0 = floor(z);
    let k = smooth01(z - z0);
    let s0 = seed + bitcast<u32>(i32(z0)) * 7919u;
    let a = vnoise(x, y, s0);
    let b = vnoise(x, y, s0 + 7919u);
    return a + (b - a) * k;
}

fn fractal(x: f32, y: f32, seed: u32, z: f32, octaves: i32) -> f32 {
    let n = clamp(octaves, 1, 10);
    var sum = 0.0;
    var weight = 0.0;
    var a = 1.0;
    var f = 1.0;
    for (var o = 0; o < n; o = o + 1) {
        sum = sum + evolving(x * f, y * f, seed + 131u * u32(o), z) * a;
        weight = weight + a;
        a = a * 0.5;
        f = f * 2.0;
    }
    return sum / weight;
}

fn straight(px: vec4<f32>) -> vec3<f32> {
    return to_srgb(clamp(px.rgb / px.a, vec3<f32>(0.0), vec3<f32>(1.0)));
}

fn rejoin(c: vec3<f32>, a: f32) -> vec4<f32> {
    let na = clamp(a, 0.0, 1.0);
    return vec4<f32>(to_linear(clamp(c, vec3<f32>(0.0), vec3<f32>(1.0))) * na, na);
}

fn floor_div(a: i32, b: i32) -> i32 {
    let q = a / b;
    if (q * b != a && ((a < 0) != (b < 0))) {
        return q - 1;
    }
    return q;
}

fn over(dst: vec4<f32>, src: vec4<f32>) -> vec4<f32> {
    return src + dst * (1.0 - src.a);
}

// ---- Blend formulas, by blend mode code, on straight colour ----

fn screen(b: f32, s: f32) -> f32 {
    return b + s - b * s;
}

fn hard_light(b: f32, s: f32) -> f32 {
    if (s <= 0.5) {
        return b * 2.0 * s;
    }
    return screen(b, 2.0 * s - 1.0);
}

fn dodge(b: f32, s: f32) -> f32 {
    if (b <= 0.0) {
        return 0.0;
    }
    if (s >= 1.0) {
        return 1.0;
    }
    return min(b / (1.0 - s), 1.0);
}

fn burn(b: f32, s: f32) -> f32 {
    if (b >= 1.0) {
        return 1.0;
    }
    if (s <= 0.0) {
        return 0.0;
    }
    return 1.0 - min((1.0 - b) / s, 1.0);
}

fn blend_channel(mode: u32, b: f32, s: f32) -> f32 {
    switch (mode) {
        case 3u: { return min(b, s); }
        case 4u: { return b * s; }
        case 5u: { return burn(b, s); }
        case 6u: { return max(b + s - 1.0, 0.0); }
        case 8u: { return max(b, s); }
        case 9u: { return screen(b, s); }
        case 10u: { return dodge(b, s); }
        case 11u: { return b + s; }
        case 13u: { return hard_light(s, b); }
        case 14u: {
            if (s <= 0.5) {
                return 2.0 * b * s + b * b * (1.0 - 2.0 * s);
            }
            return 2.0 * b * (1.0 - s) + sqrt(b) * (2.0 * s - 1.0);
        }
        case 15u: { return hard_light(b, s); }
        case 16u: {
            if (s <= 0.5) {
                return burn(b, 2.0 * s);
            }
            return dodge(b, 2.0 * (s - 0.5));
        }
        case 17u: { return clamp(b + 2.0 * s - 1.0, 0.0, 1.0); }
        case 18u: {
            if (s <= 0.5) {
                return min(b, 2.0 * s);
            }
            return max(b, 2.0 * s - 1.0);
        }
        case 19u: { return select(0.0, 1.0, b + s >= 1.0 - 0.00001); }
        case 20u: { return abs(b - s); }
        case 21u: { return b + s - 2.0 * b * s; }
        case 22u: { return max(b - s, 0.0); }
        case 23u: {
            if (s <= 0.0) {
                return select(1.0, 0.0, b <= 0.0);
            }
            return min(b / s, 1.0);
        }
        default: { return s; }
    }
}

fn lum(c: vec3<f32>) -> f32 {
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

fn sat(c: vec3<f32>) -> f32 {
    return max(c.r, max(c.g, c.b)) - min(c.r, min(c.g, c.b));
}

fn clip_color(c_in: vec3<f32>) -> vec3<f32> {
    var c = c_in;
    let l = lum(c);
    let n = min(c.r, min(c.g, c.b));
    let x = max(c.r, max(c.g, c.b));
    if (n < 0.0 && l - n > 1e-9) {
        c = l + (c - l) * l / (l - n);
    }
    if (x > 1.0 && x - l > 1e-9) {
        c = l + (c - l) * (1.0 - l) / (x - l);
    }
    return c;
}

fn set_lum(c: vec3<f32>, l: f32) -> vec3<f32> {
    return clip_color(c + (l - lum(c)));
}

fn set_sat(c: vec3<f32>, s: f32) -> vec3<f32> {
    let lo = min(c.r, min(c.g, c.b));
    let hi = max(c.r, max(c.g, c.b));
    if (hi <= lo) {
        return vec3<f32>(0.0);
    }
    return (c - lo) * s / (hi - lo);
}

fn keeps_range(mode: u32) -> bool {
    return mode <= 4u || mode == 8u || mode == 11u || mode == 20u;
}

fn blend_colors(mode: u32, b_in: vec3<f32>, s_in: vec3<f32>) -> vec3<f32> {
    var b = b_in;
    var s = s_in;
    if (!keeps_range(mode)) {
        b = clamp(b, vec3<f32>(0.0), vec3<f32>(1.0));
        s = clamp(s, vec3<f32>(0.0), vec3<f32>(1.0));
    }
    switch (mode) {
        case 7u: { return select(b, s, lum(s) < lum(b)); }
        case 12u: { return select(b, s, lum(s) > lum(b)); }
        case 24u: { return set_lum(set_sat(s, sat(b)), lum(b)); }
        case 25u: { return set_lum(set_sat(b, sat(s)), lum(b)); }
        case 26u: { return set_lum(s, lum(b)); }
        case 27u: { return set_lum(b, lum(s)); }
        default: {
            return vec3<f32>(blend_channel(mode, b.r, s.r), blend_channel(mode, b.g, s.g),
                             blend_channel(mode, b.b, s.b));
        }
    }
}

// ---- Layer passes ----

@fragment
fn fs_transform(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let m = p.v[0];
    let o = p.v[1];
    // Only the pixels the source can reach, v[2] = (x0, y0, x1, y1), are drawn.
    let bounds = p.v[2];
    if (pos.x < bounds.x || pos.y < bounds.y || pos.x >= bounds.z || pos.y >= bounds.w) {
        return vec4<f32>(0.0);
    }
    let q = vec2<f32>(m.x * pos.x + m.z * pos.y + o.x, m.y * pos.x + m.w * pos.y + o.y);
    var s: vec4<f32>;
    if (o.w != 0.0) {
        s = load(ta, to_index(floor(q.x)), to_index(floor(q.y)));
    } else {
        s = bilinear(ta, q.x, q.y);
    }
    return s * o.z;
}

@fragment
fn fs_half(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let d = dims(ta);
    var sum = vec4<f32>(0.0);
    var count = 0;
    for (var k = 0; k < 4; k = k + 1) {
        let x = 2 * px.x + (k & 1);
        let y = 2 * px.y + (k >> 1u);
        if (x < d.x && y < d.y) {
            sum = sum + textureLoad(ta, vec2<i32>(x, y), 0);
            count = count + 1;
        }
    }
    return sum / f32(max(count, 1));
}

@fragment
fn fs_offset(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let pad = i32(p.v[0].x);
    return load(ta, px.x - pad, px.y - pad);
}

@fragment
fn fs_composite(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let dst = textureLoad(ta, px, 0);
    let src = textureLoad(tb, px, 0);
    let mode = u32(p.v[0].x);
    var a_s = src.a;
    if (a_s <= 0.0) {
        return dst;
    }
    var k = 1.0;
    if (mode == 2u) {
        if (hash01(px.x, px.y, 0x5EEDu) >= a_s) {
            return dst;
        }
        k = 1.0 / a_s;
        a_s = 1.0;
    }
    let a_b = dst.a;
    if (mode <= 2u || a_b <= 0.0) {
        return vec4<f32>(src.rgb * k + dst.rgb * (1.0 - a_s), a_s + a_b * (1.0 - a_s));
    }
    let cs = src.rgb / max(src.a, 1e-12);
    let cb = dst.rgb / a_b;
    let bl = blend_colors(mode, cb, cs);
    return vec4<f32>((1.0 - a_b) * cs * a_s + (1.0 - a_s) * dst.rgb + a_s * a_b * bl, a_s + a_b - a_s * a_b);
}

@fragment
fn fs_mask(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let a = textureLoad(ta, px, 0).a;
    var c = textureLoad(tb, px, 0).a;
    if (p.v[0].y != 0.0) {
        c = 1.0 - c;
    }
    c = c * p.v[0].z;
    var out = a;
    switch (u32(p.v[0].x)) {
        case 1u: { out = a + c - a * c; }
        case 2u: { out = a * (1.0 - c); }
        case 3u: { out = a * c; }
        case 4u: { out = a + c - 2.0 * a * c; }
        default: {}
    }
    return vec4<f32>(out);
}

@fragment
fn fs_apply_mask(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    return textureLoad(ta, px, 0) * textureLoad(tb, px, 0).a;
}

@fragment
fn fs_matte(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let m = textureLoad(tb, px, 0);
    var k: f32;
    switch (u32(p.v[0].x)) {
        case 0u: { k = m.a; }
        case 1u: { k = 1.0 - m.a; }
        case 2u: { k = luma709(m.rgb); }
        default: { k = 1.0 - luma709(m.rgb); }
    }
    return textureLoad(ta, px, 0) * clamp(k, 0.0, 1.0);
}

@fragment
fn fs_accumulate(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    return textureLoad(ta, px, 0) + textureLoad(tb, px, 0) * p.v[0].x;
}

@fragment
fn fs_mix(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    var w = p.v[0].x;
    if (p.v[0].y != 0.0) {
        w = w * load(tc, px.x, px.y).a;
    }
    let a = textureLoad(ta, px, 0);
    return a + (textureLoad(tb, px, 0) - a) * w;
}

@fragment
fn fs_transition(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let f = pos.xy;
    let a = textureLoad(ta, px, 0);
    let b = textureLoad(tb, px, 0);
    let pr = p.v[0].y;
    let size = p.v[0].zw;
    let q = p.v[1];
    switch (u32(p.v[0].x)) {
        case 0u: { return mix(a, b, pr); }
        case 1u: {
            if (pr < 0.5) {
                return mix(a, q, 2.0 * pr);
            }
            return mix(q, b, 2.0 * (pr - 0.5));
        }
        case 2u: {
            let d = f.x * q.x + f.y * q.y;
            var k: f32;
            if (q.w <= 0.0) {
                k = select(0.0, 1.0, d < q.z);
            } else {
                k = 1.0 - step_smooth(q.z - q.w / 2.0, q.z + q.w / 2.0, d);
            }
            return mix(a, b, k);
        }
        case 3u, 4u: {
            let dir = q.xy;
            let shift = pr * q.z;
            var out = a;
            if (u32(p.v[0].x) == 3u) {
                out = bilinear(ta, f.x - dir.x * shift, f.y - dir.y * shift);
            }
            let incoming = bilinear(tb, f.x - dir.x * (shift - q.z), f.y - dir.y * (shift - q.z));
            return over(out, incoming);
        }
        case 5u: {
            let d = distance(f, size / 2.0);
            var k: f32;
            if (q.x <= 0.0) {
                k = select(0.0, 1.0, d < q.y);
            } else {
                k = 1.0 - step_smooth(q.y - q.x, q.y, d);
            }
            if (pr >= 1.0) {
                k = 1.0;
            }
            return mix(a, b, k);
        }
        default: {
            let z = 1.0 + pr;
            let grown = bilinear(ta, size.x / 2.0 + (f.x - size.x / 2.0) / z, size.y / 2.0 + (f.y - size.y / 2.0) / z);
            return mix(grown, b, pr);
        }
    }
}

// ---- Tone curves ----

fn tone(w: u32, v: f32) -> f32 {
    let x = clamp(v, 0.0, 1.0) * 4096.0;
    let i = min(u32(x), 4095u);
    let t = x - f32(i);
    let base = w * 4097u + i;
    return table[base] + (table[base + 1u] - table[base]) * t;
}

@fragment
fn fs_tone(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = textureLoad(ta, pixel(pos), 0);
    let a = px.a;
    if (a <= 0.0) {
        return vec4<f32>(0.0, 0.0, 0.0, a);
    }
    let c = to_srgb(max(px.rgb / a, vec3<f32>(0.0)));
    let out = vec3<f32>(tone(3u, tone(0u, c.r)), tone(3u, tone(1u, c.g)), tone(3u, tone(2u, c.b)));
    return vec4<f32>(to_linear(out) * a, a);
}

// ---- Effect passes ----

// One direction of a sampled Gaussian: v[0] = (sigma, radius, step x, step y); the edge
// pixels repeat beyond the picture.
@fragment
fn fs_gauss(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let sigma = p.v[0].x;
    let r = i32(p.v[0].y);
    let step = vec2<i32>(i32(p.v[0].z), i32(p.v[0].w));
    var sum = vec4<f32>(0.0);
    var weights = 0.0;
    for (var i = -r; i <= r; i = i + 1) {
        let w = exp(-f32(i * i) / (2.0 * sigma * sigma));
        let at = px + step * i;
        sum = sum + load_clamped(ta, at.x, at.y) * w;
        weights = weights + w;
    }
    return sum / weights;
}

// A smear along a direction: v[0] = (cos, -sin, distance, taps - 1); taps at pixel
// positions, held at the picture's edges.
@fragment
fn fs_dizore(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = vec2<f32>(pixel(pos));
    let dir = p.v[0].xy;
    let d = p.v[0].z;
    let n = i32(p.v[0].w);
    let taps = f32(n + 1);
    var sum = vec4<f32>(0.0);
    for (var k = 0; k <= n; k = k + 1) {
        let t = (f32(k) / f32(n) - 0.5) * d;
        sum = sum + bilinear_held(ta, px.x + dir.x * t, px.y + dir.y * t) / taps;
    }
    return sum;
}

// Displacement by two fractal noises: v[0] = (layer origin in pixels, largest
// displacement, cell), v[1] = (evolution, seed bits, 0, 0).
@fragment
fn fs_turbulence(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let o = p.v[0].xy;
    let most = p.v[0].z;
    let cell = p.v[0].w;
    let z = p.v[1].x;
    let seed = bitcast<u32>(p.v[1].y);
    let u = (pos.x - o.x) / cell;
    let v = (pos.y - o.y) / cell;
    let nx = fractal(u, v, seed, z, 2) - 0.5;
    let ny = fractal(u, v, seed + 977u, z, 2) - 0.5;
    return bilinear(ta, pos.x + nx * 2.0 * most, pos.y + most * (ny * 2.0));
}

// Discs laid over the picture in emission order. The picture is cut into square tiles
// of v[0].y pixels, v[0].x a row and v[0].w rows; words[t] to words[t + 1] bound tile t's
// run of disc numbers, which lie in emission order from words[tiles + 1] on, and disc k
// is the eight numbers (x, y, radius, 0, colour) from words[tiles] + 8k.
@fragment
fn fs_particles(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    var out = textureLoad(ta, px, 0);
    let side = i32(p.v[0].y);
    let tile = u32(px.y / side) * u32(p.v[0].x) + u32(px.x / side);
    let discs = words[u32(p.v[0].x) * u32(p.v[0].w)];
    let first = words[tile];
    let last = words[tile + 1u];
    for (var i = first; i < last; i = i + 1u) {
        let base = discs + 8u * words[i];
        let c = vec2<f32>(bitcast<f32>(words[base]), bitcast<f32>(words[base + 1u]));
        let r = bitcast<f32>(words[base + 2u]);
        let colour = bitcast<vec4<f32>>(vec4<u32>(words[base + 4u], words[base + 5u], words[base + 6u],
                                                  words[base + 7u]));
        let dx = pos.x - c.x;
        let dy = pos.y - c.y;
        if (abs(dy) > r + 1.0 || abs(dx) > r + 1.0) {
            continue;
        }
        let k = clamp(r - sqrt(dy * dy + dx * dx) + 0.5, 0.0, 1.0);
        if (k > 0.0) {
            let s = colour * k;
            out = s + out * (1.0 - s.a);
        }
    }
    return out;
}

// c moved towards t by k, in the CPU kernels' order of operations.
fn toward(c: vec3<f32>, t: vec3<f32>, k: f32) -> vec3<f32> {
    return (t - c) * k + c;
}

// The looks on straight encoded colour, v[0].x chooses: 0 posterize (v[0].y levels - 1),
// 1 black and white, 2 sepia, 3 invert (v[0].y amount), 4 colorize (v[1] the tint),
// 5 luma key (v[1] = (threshold, softness, invert)), 6 grain (v[0].y strength, v[1] =
// (seed bits, colour)), 7 vignette (v[0].yz amount and reach, v[1] the layer box), 8 tone
// (see tone_look). Pixels of alpha up to 0.000001 keep their samples.
@fragment
fn fs_stylize(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let src = textureLoad(ta, px, 0);
    if (!(src.a > 0.000001)) {
        return src;
    }
    var c = straight(src);
    var na = src.a;
    let k = p.v[0].y;
    switch (u32(p.v[0].x)) {
        case 0u: { c = floor(c * k + 0.5) / k; }
        case 1u: { c = toward(c, vec3<f32>(luma709(c)), k); }
        case 2u: {
            let t = vec3<f32>((0.393 * c.r + 0.769 * c.g) + 0.189 * c.b, (0.349 * c.r + 0.686 * c.g) + 0.168 * c.b,
                              (0.272 * c.r + 0.534 * c.g) + 0.131 * c.b);
            c = toward(c, t, k);
        }
        case 3u: { c = ((1.0 - c) - c) * k + c; }
        case 4u: { c = toward(c, p.v[1].xyz * (luma709(c) * 1.4), k); }
        case 5u: { na = na * luma_keep(c); }
        case 6u: {
            let seed = bitcast<u32>(p.v[1].x);
            let n = (hash01(px.x, px.y, seed) - 0.5) * k;
            c.r = c.r + n;
            if (p.v[1].y != 0.0) {
                c.g = c.g + (hash01(px.x, px.y, seed + 1u) - 0.5) * k;
                c.b = c.b + (hash01(px.x, px.y, seed + 2u) - 0.5) * k;
            } else {
                c.g = c.g + n;
                c.b = c.b + n;
            }
        }
        case 7u: {
            let box = p.v[1];
            let dx = 2.0 * ((pos.x - box.x) / max(box.z, 1.0) - 0.5);
            let dy = 2.0 * ((pos.y - box.y) / max(box.w, 1.0) - 0.5);
            let d = sqrt((dy * dy + dx * dx) * 0.5) / p.v[0].z;
            c = c * (1.0 - min(d * d * 1.4, 1.0) * k);
        }
        case 8u: { c = tone_look(c); }
        default: {}
    }
    return rejoin(c, na);
}

// A colour laid over the picture's own alpha: v[0] = (straight colour, strength).
@fragment
fn fs_fill(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let src = textureLoad(ta, pixel(pos), 0);
    let f = p.v[0];
    return vec4<f32>(src.rgb + (f.rgb * src.a - src.rgb) * f.w, src.a);
}

// Colour through a filter of v[0].rgb at density v[0].a, keeping its luma.
@fragment
fn fs_photo_filter(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let src = textureLoad(ta, pixel(pos), 0);
    if (!(src.a > 0.000001)) {
        return src;
    }
    let c = straight(src);
    let t = c * p.v[0].rgb;
    let q = luma709(c) / max(luma709(t), 0.0001);
    return rejoin((t * q - c) * p.v[0].a + c, src.a);
}

// The cell of x = u (n - 1) in a table of n entries a side, and the fraction within it.
fn lut_cell(u: f32, n: u32) -> vec2<f32> {
    let x = u * f32(n - 1u);
    let i = min(u32(max(floor(x), 0.0)), n - 2u);
    return vec2<f32>(f32(i), x - f32(i));
}

fn lut_point(base: u32, s: u32, r: u32, g: u32, b: u32) -> vec3<f32> {
    let i = base + 3u * (r + s * (g + s * b));
    return vec3<f32>(table[i], table[i + 1u], table[i + 2u]);
}

// A look-up table in `table`: a header of 16 numbers (shaper points, cube size, cube
// range, domain low, domain high), the shaper's points, the cube's points red fastest.
fn lut_apply(colour: vec3<f32>) -> vec3<f32> {
    let n = u32(table[0]);
    let s = u32(table[1]);
    let lo = vec3<f32>(table[4], table[5], table[6]);
    let hi = vec3<f32>(table[8], table[9], table[10]);
    let v = select(colour, vec3<f32>(0.0), colour != colour);
    var t = clamp((v - lo) / (hi - lo), vec3<f32>(0.0), vec3<f32>(1.0));
    if (n > 0u) {
        for (var c = 0u; c < 3u; c = c + 1u) {
            let cell = lut_cell(t[c], n);
            let i = 16u + 3u * u32(cell.x) + c;
            t[c] = table[i] + (table[i + 3u] - table[i]) * cell.y;
        }
        if (s == 0u) {
            return t;
        }
        t = clamp((t - table[2]) / (table[3] - table[2]), vec3<f32>(0.0), vec3<f32>(1.0));
    }
    if (s < 2u) {
        return t;
    }
    let base = 16u + 3u * n;
    let cr = lut_cell(t.r, s);
    let cg = lut_cell(t.g, s);
    let cb = lut_cell(t.b, s);
    let r = u32(cr.x);
    let g = u32(cg.x);
    let b = u32(cb.x);
    let fr = cr.y;
    let fg = cg.y;
    let fb = cb.y;
    var p1: vec3<f32>;
    var p2: vec3<f32>;
    var w: vec4<f32>;
    if (fr > fg) {
        if (fg > fb) {
            p1 = lut_point(base, s, r + 1u, g, b);
            p2 = lut_point(base, s, r + 1u, g + 1u, b);
            w = vec4<f32>(1.0 - fr, fr - fg, fg - fb, fb);
        } else if (fr > fb) {
            p1 = lut_point(base, s, r + 1u, g, b);
            p2 = lut_point(base, s, r + 1u, g, b + 1u);
            w = vec4<f32>(1.0 - fr, fr - fb, fb - fg, fg);
        } else {
            p1 = lut_point(base, s, r, g, b + 1u);
            p2 = lut_point(base, s, r + 1u, g, b + 1u);
            w = vec4<f32>(1.0 - fb, fb - fr, fr - fg, fg);
        }
    } else if (fb > fg) {
        p1 = lut_point(base, s, r, g, b + 1u);
        p2 = lut_point(base, s, r, g + 1u, b + 1u);
        w = vec4<f32>(1.0 - fb, fb - fg, fg - fr, fr);
    } else if (fb > fr) {
        p1 = lut_point(base, s, r, g + 1u, b);
        p2 = lut_point(base, s, r, g + 1u, b + 1u);
        w = vec4<f32>(1.0 - fg, fg - fb, fb - fr, fr);
    } else {
        p1 = lut_point(base, s, r, g + 1u, b);
        p2 = lut_point(base, s, r + 1u, g + 1u, b);
        w = vec4<f32>(1.0 - fg, fg - fr, fr - fb, fb);
    }
    let c000 = lut_point(base, s, r, g, b);
    let c111 = lut_point(base, s, r + 1u, g + 1u, b + 1u);
    return c000 * w.x + p1 * w.y + p2 * w.z + c111 * w.w;
}

// The table mixed in by v[0].x, on linear colour or (v[0].y = 1) on encoded colour.
@fragment
fn fs_lut(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let src = textureLoad(ta, pixel(pos), 0);
    let a = src.a;
    if (!(a > 0.0)) {
        return src;
    }
    let amount = p.v[0].x;
    if (p.v[0].y == 0.0) {
        let c = src.rgb / a;
        return vec4<f32>(((lut_apply(c) - c) * amount + c) * a, a);
    }
    let c = to_srgb(max(src.rgb / a, vec3<f32>(0.0)));
    let m = (lut_apply(c) - c) * amount + c;
    return vec4<f32>(to_linear(max(m, vec3<f32>(0.0))) * a, a);
}

// The picture's alpha moved by v[0].xy pixels, sampled between pixel centres.
@fragment
fn fs_shadow_alpha(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    return vec4<f32>(bilinear(ta, pos.x - p.v[0].x, pos.y - p.v[0].y).a);
}

// The blurred alpha in tb, in the colour v[0], laid behind the picture.
@fragment
fn fs_shadow_combine(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let src = textureLoad(ta, px, 0);
    let v = textureLoad(tb, px, 0).a;
    let k = p.v[0];
    let a = src.a;
    return vec4<f32>(k.rgb * v * (1.0 - a) + src.rgb, v * k.a * (1.0 - a) + a);
}

// The pixels above the threshold band v[0].xy (encoded luminance), in their own colour or
// (v[0].z = 1) in the colour v[1].
@fragment
fn fs_glow_bright(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let src = textureLoad(ta, pixel(pos), 0);
    let a = src.a;
    if (!(a > 0.0)) {
        return src;
    }
    let e = to_srgb1(max(luma709(src.rgb) / a, 0.0));
    let lo = p.v[0].x;
    let hi = p.v[0].y;
    var m = 0.0;
    if (lo >= hi) {
        m = select(0.0, 1.0, e >= lo);
    } else {
        let u = clamp((e - lo) / (hi - lo), 0.0, 1.0);
        m = (3.0 - (u + u)) * (u * u);
    }
    if (p.v[0].z != 0.0) {
        return m * (a * p.v[1]);
    }
    return src * m;
}

// The blurred bright pixels in tb added at the intensity v[0].x.
@fragment
fn fs_glow_combine(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let src = textureLoad(ta, px, 0);
    let q = textureLoad(tb, px, 0);
    let i = p.v[0].x;
    return vec4<f32>(q.rgb * i + src.rgb, min((1.0 - src.a) * (q.a * i) + src.a, 1.0));
}

// The picture plus v[0].x times its detail above the blurred copy in tb, each channel
// kept within 0 and the larger of itself and alpha.
@fragment
fn fs_unsharp(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let src = textureLoad(ta, px, 0);
    let soft = textureLoad(tb, px, 0);
    var out = src;
    for (var k = 0; k < 3; k = k + 1) {
        let v = src[k];
        let diff = v - soft[k];
        let high = max(src.a, v);
        if (abs(diff) >= 0.0 && high >= 0.0) {
            out[k] = clamp(v + diff * p.v[0].x, 0.0, high);
        }
    }
    return out;
}

// A sine displacement across the direction (v[0].xy) of amplitude v[0].z and wavelength
// v[0].w, anchored at the layer origin v[1].xy and shifted by the phase v[1].z.
@fragment
fn fs_wave(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let t = p.v[0].xy;
    let o = p.v[1].xy;
    let along = (pos.y - o.y) * t.y + (pos.x - o.x) * t.x;
    let m = sin(along / p.v[0].w * 6.2831855 - p.v[1].z) * p.v[0].z;
    return bilinear(ta, pos.x + t.y * m, pos.y - t.x * m);
}

// Opaque black rows above v[0].x and from v[0].y down.
@fragment
fn fs_letterbox(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let y = f32(px.y);
    if (y < p.v[0].x || y >= p.v[0].y) {
        return vec4<f32>(0.0, 0.0, 0.0, 1.0);
    }
    return textureLoad(ta, px, 0);
}

// Warps about the centre v[0].xy, v[0].w chooses: 0 twirl (radius v[0].z, turn v[1].x),
// 1 bulge (radius v[0].z, exponent v[1].x), 2 mirror (axis v[1].xy).
@fragment
fn fs_warp(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let c = p.v[0].xy;
    let r = p.v[0].z;
    let d = pos.xy - c;
    let dist = sqrt(d.y * d.y + d.x * d.x);
    var q = pos.xy;
    switch (u32(p.v[0].w)) {
        case 0u: {
            if (dist < r) {
                let t = 1.0 - dist / r;
                let a = p.v[1].x * t * t;
                let s = sin(a);
                let co = cos(a);
                q = vec2<f32>(c.x + d.x * co - d.y * s, c.y + d.y * co + d.x * s);
            }
        }
        case 1u: {
            if (dist < r && dist > 0.000001) {
                let t = dist / r;
                q = c + d * (pow(t, p.v[1].x) / t);
            }
        }
        case 3u: {
            // Puppet: v[0].x pins, row i + 1 where pin i is now (xy) and where it was (zw).
            let n = min(u32(p.v[0].x), 15u);
            var total = 0.0;
            var was = vec2<f32>(0.0, 0.0);
            var now = vec2<f32>(0.0, 0.0);
            for (var i = 0u; i < n; i = i + 1u) {
                let e = pos.xy - p.v[i + 1u].xy;
                let w = 1.0 / (e.x * e.x + e.y * e.y + 0.001);
                total = total + w;
                was = was + w * p.v[i + 1u].zw;
                now = now + w * p.v[i + 1u].xy;
            }
            if (n > 0u) {
                was = was / total;
                now = now / total;
                var re = 0.0;
                var im = 0.0;
                for (var i = 0u; i < n; i = i + 1u) {
                    let e = pos.xy - p.v[i + 1u].xy;
                    let w = 1.0 / (e.x * e.x + e.y * e.y + 0.001);
                    let a = p.v[i + 1u].zw - was;
                    let b = p.v[i + 1u].xy - now;
                    re = re + w * (a.x * b.x + a.y * b.y);
                    im = im + w * (a.x * b.y - a.y * b.x);
                }
                let len = sqrt(re * re + im * im);
                var co = 1.0;
                var sn = 0.0;
                if (len > 0.000000001) {
                    co = re / len;
                    sn = im / len;
                }
                let t = pos.xy - now;
                q = vec2<f32>(was.x + co * t.x + sn * t.y, was.y - sn * t.x + co * t.y);
            }
        }
        default: {
            let v = p.v[1].xy;
            let along = d.y * v.y + d.x * v.x;
            q = vec2<f32>(v.x * 2.0 * along + c.x - d.x, 2.0 * along * v.y + c.y - d.y);
        }
    }
    return bilinear(ta, q.x, q.y);
}

// ---- Colour correction, keys, tone looks, blocks, edges and the refining windows ----

// The correction on straight encoded colour: v[0] = (gains, contrast), v[1] = (brightness,
// saturation, 1/gamma, hue flag), v[2] to v[4] the rows of the hue turn. Encoded colour
// stays below a half float's largest value.
@fragment
fn fs_color_correct(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let src = textureLoad(ta, pixel(pos), 0);
    let a = src.a;
    if (!(a > 0.0)) {
        return src;
    }
    let k = p.v[0];
    let q = p.v[1];
    let most = vec3<f32>(65504.0);
    var c = to_srgb(max(src.rgb / a * k.rgb, vec3<f32>(0.0)));
    c = clamp((c - 0.5) * k.w + 0.5 + q.x, vec3<f32>(0.0), most);
    if (q.z != 1.0) {
        c = min(pow(c, vec3<f32>(q.z)), most);
    }
    let l = luma709(c);
    c = (c - l) * q.y + l;
    if (q.w != 0.0) {
        c = vec3<f32>(dot(p.v[2].xyz, c), dot(p.v[3].xyz, c), dot(p.v[4].xyz, c));
    }
    return vec4<f32>(min(to_linear(clamp(c, vec3<f32>(0.0), most)), most) * a, a);
}

fn chroma(c: vec3<f32>) -> vec2<f32> {
    let y = luma709(c);
    return vec2<f32>((c.b - y) / 1.8556, (c.r - y) / 1.5748);
}

// Transparency where the chroma lies near the key's: v[0] = (key chroma, inner and outer
// distance), v[1] = (spill, the key's strongest channel). The channel is picked with a
// mask, never by indexing the colour with a run-time number.
@fragment
fn fs_chroma_key(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let src = textureLoad(ta, pixel(pos), 0);
    let a = src.a;
    if (!(a > 0.0)) {
        return src;
    }
    var c = to_srgb(max(src.rgb / a, vec3<f32>(0.0)));
    let k = p.v[0];
    let keep = step_smooth(k.z, k.w, distance(chroma(c), k.xy));
    let spill = p.v[1].x;
    if (spill > 0.0) {
        let d = u32(p.v[1].y);
        let pick = vec3<bool>(d == 0u, d == 1u, d == 2u);
        let m = select(vec3<f32>(0.0), vec3<f32>(1.0), pick);
        let value = dot(c, m);
        let others = dot(c, vec3<f32>(1.0) - m) * 0.5;
        if (value > others) {
            c = select(c, vec3<f32>((1.0 - spill) * (value - others) + others), pick);
        }
    }
    let na = a * keep;
    return vec4<f32>(to_linear(c) * na, na);
}

// The luma key's share of alpha kept for colour c, with v[1] = (threshold, softness, invert).
fn luma_keep(c: vec3<f32>) -> f32 {
    let keep = clamp((luma709(c) - p.v[1].x) / p.v[1].y, 0.0, 1.0);
    return select(keep, 1.0 - keep, p.v[1].z != 0.0);
}

// The tone look with v[1] = (highlights, shadows, whites, blacks), v[2] = (vibrance, faded).
fn tone_look(c: vec3<f32>) -> vec3<f32> {
    let t = p.v[1];
    let vibrance = p.v[2].x;
    let faded = p.v[2].y;
    var y = (c * c * t.x) * (1.0 - c) + c;
    y = y + ((1.0 - c) * (1.0 - c) * t.y) * c;
    y = y * ((t.z - t.w) * 0.1 + 1.0) + t.w * 0.1;
    y = y * (faded * -0.25 + 1.0) + faded * 0.12;
    if (vibrance != 0.0) {
        let l = luma709(y);
        let f = vibrance * ((min(y.r, min(y.g, y.b)) - max(y.r, max(y.g, y.b))) + 1.0) + 1.0;
        y = (y - l) * f + l;
    }
    return y;
}

// Luma onto a ramp through v[0].x colours (v[1] to v[3], at most three), mixed in by v[0].y.
@fragment
fn fs_tone_map(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let src = textureLoad(ta, pixel(pos), 0);
    if (!(src.a > 0.000001)) {
        return src;
    }
    let c = straight(src);
    let n = u32(p.v[0].x);
    let l = clamp(luma709(c), 0.0, 1.0);
    var t = vec3<f32>(l);
    if (n == 1u) {
        t = p.v[1].xyz;
    } else if (n >= 2u) {
        let upper = n >= 3u && !(l < 0.5);
        let low = select(p.v[1].xyz, p.v[2].xyz, upper);
        let high = select(p.v[2].xyz, p.v[3].xyz, upper);
        let f = select(select(2.0 * l, 2.0 * l - 1.0, upper), l, n == 2u);
        t = low + (high - low) * f;
    }
    return rejoin(toward(c, t, p.v[0].y), src.a);
}

// The block of the grid that holds x on an axis of len pixels: (start, end, samples).
fn block_of(x: i32, origin: i32, cell: i32, len: i32) -> vec3<i32> {
    let c = max(cell, 1);
    let b = floor_div(x - origin, c);
    let s = max(origin + b * c, 0);
    let e = max(min(origin + (b + 1) * c, len), s + 1);
    return vec3<i32>(s, e, min(e - s, 16));
}

// Blocks averaged from at most 16 by 16 evenly spread samples: v[0] = (grid origin, cell),
// v[1] = the area changed (x0, y0, x1, y1). One exit and no short-circuit tests: with an
// early return some drivers filled rows outside the area.
@fragment
fn fs_pixelate(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let d = dims(ta);
    let area = vec4<i32>(p.v[1]);
    let inside = all(px >= max(area.xy, vec2<i32>(0))) & all(px < min(area.zw, d));
    var out = textureLoad(ta, px, 0);
    if (inside) {
        let cell = i32(p.v[0].z);
        let bx = block_of(px.x, i32(p.v[0].x), cell, d.x);
        let by = block_of(px.y, i32(p.v[0].y), cell, d.y);
        var sum = vec4<f32>(0.0);
        for (var j = 0; j < by.z; j = j + 1) {
            let sy = by.x + ((2 * j + 1) * (by.y - by.x)) / (2 * by.z);
            for (var i = 0; i < bx.z; i = i + 1) {
                let sx = bx.x + ((2 * i + 1) * (bx.y - bx.x)) / (2 * bx.z);
                sum = sum + textureLoad(ta, vec2<i32>(sx, sy), 0);
            }
        }
        out = sum * (1.0 / f32(bx.z * by.z));
    }
    return out;
}

// Dark lines on white where the stored luma changes, v[0].x the strength.
@fragment
fn fs_find_edges(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let gx = luma709(load_clamped(ta, px.x + 1, px.y).rgb) - luma709(load_clamped(ta, px.x - 1, px.y).rgb);
    let gy = luma709(load_clamped(ta, px.x, px.y + 1).rgb) - luma709(load_clamped(ta, px.x, px.y - 1).rgb);
    let e = clamp(1.0 - sqrt(gx * gx + gy * gy) * p.v[0].x, 0.0, 1.0);
    let a = textureLoad(ta, px, 0).a;
    return vec4<f32>(vec3<f32>(e * a), a);
}

// One axis of the choker: the least (or with v[0].y, the largest) of 2 v[0].x + 1 pixels
// across (v[0].z) or down, transparent beyond the picture.
@fragment
fn fs_min_max(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let r = i32(p.v[0].x);
    let grow = p.v[0].y != 0.0;
    let step = select(vec2<i32>(0, 1), vec2<i32>(1, 0), p.v[0].z != 0.0);
    var acc = select(vec4<f32>(3.0e38), vec4<f32>(0.0), grow);
    for (var k = -r; k <= r; k = k + 1) {
        let at = px + step * k;
        let s = load(ta, at.x, at.y);
        acc = select(min(acc, s), max(acc, s), grow);
    }
    return acc;
}

// The window's pixel of middle luma, v[0].x the window's radius (1 or 2), edges held;
// of equal lumas the earlier in row order ranks lower.
@fragment
fn fs_median(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let r = clamp(i32(p.v[0].x), 1, 2);
    let n = (2 * r + 1) * (2 * r + 1);
    var samples: array<vec4<f32>, 25>;
    var lumas: array<f32, 25>;
    var e = 0;
    for (var j = -r; j <= r; j = j + 1) {
        for (var i = -r; i <= r; i = i + 1) {
            samples[e] = load_clamped(ta, px.x + i, px.y + j);
            lumas[e] = luma709(samples[e].rgb);
            e = e + 1;
        }
    }
    var out = textureLoad(ta, px, 0);
    for (var a = 0; a < n; a = a + 1) {
        let la = lumas[a];
        var below = 0;
        for (var b = 0; b < n; b = b + 1) {
            below = below + select(0, 1, lumas[b] < la || (lumas[b] == la && b < a));
        }
        if (below == n / 2) {
            out = samples[a];
            break;
        }
    }
    return out;
}

// An edge-keeping average over 5 by 5 pixels, v[0].x how far apart in luma pixels may be.
@fragment
fn fs_denoise(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let reach = p.v[0].x;
    let spread = (reach * 2.0) * reach;
    let lc = luma709(load_clamped(ta, px.x, px.y).rgb);
    var sum = vec4<f32>(0.0);
    var weights = 0.0;
    for (var j = -2; j <= 2; j = j + 1) {
        for (var i = -2; i <= 2; i = i + 1) {
            let c = load_clamped(ta, px.x + i, px.y + j);
            let dl = luma709(c.rgb) - lc;
            let w = exp(f32(i * i + j * j) / -4.5 - dl * dl / spread);
            sum = sum + c * w;
            weights = weights + w;
        }
    }
    return sum / weights;
}

// ---- Tiles, projections, radial blur, paint, flare, timecode, outline, bevel and wipe ----

// Bilinear between pixel centres, transparent unless the position lies within a pixel of
// the picture.
fn bilinear_within(t: texture_2d<f32>, x: f32, y: f32) -> vec4<f32> {
    let d = vec2<f32>(dims(t));
    let fx = x - 0.5;
    let fy = y - 0.5;
    if (!(fx > -1.0 && fx < d.x && fy > -1.0 && fy < d.y)) {
        return vec4<f32>(0.0);
    }
    return bilinear(t, x, y);
}

// The box side's index of v in a row of tiles from `start`, flipped on odd tiles when
// mirroring; `parity` counts the tiles before `start` modulo 2.
fn tile_index(v: i32, start: i32, side: u32, parity: u32, mirror: bool) -> u32 {
    let r = bitcast<u32>(v - start);
    var i = r % side;
    if (mirror && ((r / side + parity) & 1u) == 1u) {
        i = side - 1u - i;
    }
    return i;
}

// Whole-pixel repeats of the layer box; v[0] = (mode, mirror flag), v[1] = the box as i32
// bits (x, y) and u32 bits (width, height). Mode 0 offset: v[2].xy = the shift less the box
// corner, wrapped into the box, as u32 bits. Mode 1 dizore tile: v[2] = (tile starts at or
// before 0 as i32 bits, their parities), v[3] = (box centre, reach).
@fragment
fn fs_tile(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let b = bitcast<vec2<i32>>(p.v[1].xy);
    let side = bitcast<vec2<u32>>(p.v[1].zw);
    if (p.v[0].x == 0.0) {
        let inside = px.x >= b.x && bitcast<u32>(px.x - b.x) < side.x && px.y >= b.y &&
                     bitcast<u32>(px.y - b.y) < side.y;
        if (!inside) {
            return textureLoad(ta, px, 0);
        }
        let e = bitcast<vec2<u32>>(p.v[2].xy);
        let i = (bitcast<vec2<u32>>(px) + e) % side;
        return load(ta, b.x + bitcast<i32>(i.x), b.y + bitcast<i32>(i.y));
    }
    let reach = p.v[3];
    if (abs(pos.x - reach.x) > reach.z || abs(pos.y - reach.y) > reach.w) {
        return vec4<f32>(0.0);
    }
    let start = bitcast<vec2<i32>>(p.v[2].xy);
    let parity = bitcast<vec2<u32>>(p.v[2].zw);
    let mirror = p.v[0].y != 0.0;
    let ix = tile_index(px.x, start.x, side.x, parity.x, mirror);
    let iy = tile_index(px.y, start.y, side.y, parity.y, mirror);
    return load(ta, b.x + bitcast<i32>(ix), b.y + bitcast<i32>(iy));
}

// Corner pin and reposition: v[0..2] = the rows of the projective map from output to
// source, v[0].w the opacity, v[1].w 0 when the map folds the picture flat.
@fragment
fn fs_project(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    if (p.v[1].w == 0.0) {
        return vec4<f32>(0.0);
    }
    let m0 = p.v[0];
    let m1 = p.v[1];
    let m2 = p.v[2];
    let w = (m2.y * pos.y + m2.x * pos.x) + m2.z;
    if (!(w > 0.000001)) {
        return vec4<f32>(0.0);
    }
    let sx = (m0.x * pos.x + m0.y * pos.y + m0.z) / w;
    let sy = (m1.x * pos.x + m1.y * pos.y + m1.z) / w;
    return bilinear_within(ta, sx, sy) * m0.w;
}

// 32 samples towards the centre v[0].xy (zoom, v[0].w = 1) or around it, over the reach
// v[0].z (a fraction of the distance, or radians).
@fragment
fn fs_radial_blur(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let c = p.v[0].xy;
    let reach = p.v[0].z;
    let zoom = p.v[0].w != 0.0;
    let d = pos.xy - c;
    var acc = vec4<f32>(0.0);
    for (var j = 0; j < 32; j = j + 1) {
        let f = f32(j) / 31.0;
        var s: vec2<f32>;
        if (zoom) {
            let k = 1.0 - f * reach;
            s = vec2<f32>(d.x * k + c.x, k * d.y + c.y);
        } else {
            let a = (f - 0.5) * reach;
            let sn = sin(a);
            let cs = cos(a);
            s = vec2<f32>(d.x * cs + c.x - d.y * sn, cs * d.y + (sn * d.x + c.y));
        }
        acc = acc + bilinear_within(ta, s.x, s.y);
    }
    return acc / 32.0;
}

fn paint_colour(row: u32) -> vec3<f32> {
    return p.v[row].xyz;
}

// A look over the layer's own alpha: v[0] = (look, layer origin, radial flag), v[1] = the
// layer box; 0 ramp: v[2] = (start, end), v[3], v[4] the colours; 1 four corners: v[2..5]
// the corners' colours; 2 noise: v[2] = (cell, contrast, brightness, octaves), v[3] =
// (evolution, seed bits); 3 checkers: v[2].x the cell, v[3], v[4] the colours.
@fragment
fn fs_paint(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let src = textureLoad(ta, pixel(pos), 0);
    if (!(src.a > 0.000001)) {
        return src;
    }
    let x = pos.x;
    let y = pos.y;
    let o = p.v[0].yz;
    var c: vec3<f32>;
    switch (u32(p.v[0].x)) {
        case 0u: {
            let s = p.v[2].xy;
            let v = p.v[2].zw - s;
            let len2 = max(v.x * v.x + v.y * v.y, 0.000001);
            var t = ((y - s.y) * v.y + (x - s.x) * v.x) / len2;
            if (p.v[0].w != 0.0) {
                t = sqrt(((y - s.y) * (y - s.y) + (x - s.x) * (x - s.x)) / len2);
            }
            c = mix(paint_colour(3u), paint_colour(4u), clamp(t, 0.0, 1.0));
        }
        case 1u: {
            let box = p.v[1];
            let u = smooth01(clamp((x - box.x) / box.z, 0.0, 1.0));
            let v = smooth01(clamp((y - box.y) / box.w, 0.0, 1.0));
            c = mix(mix(paint_colour(2u), paint_colour(3u), u), mix(paint_colour(4u), paint_colour(5u), u), v);
        }
        case 2u: {
            let cell = p.v[2].x;
            let octaves = i32(clamp(p.v[2].w, 1.0, 10.0));
            let n = fractal((x - o.x) / cell, (y - o.y) / cell, bitcast<u32>(p.v[3].y), p.v[3].x, octaves);
            c = vec3<f32>(clamp((n - 0.5) * p.v[2].y + 0.5 + p.v[2].z, 0.0, 1.0));
        }
        default: {
            let cell = p.v[2].x;
            let i = i32(floor((x - o.x) / cell));
            let j = i32(floor((y - o.y) / cell));
            c = select(paint_colour(4u), paint_colour(3u), ((i + j) & 1) == 0);
        }
    }
    return rejoin(c, src.a);
}

// The share of a ghost disc of `size` times the diagonal d centred at g.
fn flare_ghost(q: vec2<f32>, g: vec2<f32>, size: f32, d: f32) -> f32 {
    let e = q - g;
    return clamp(size * d - sqrt(e.x * e.x + e.y * e.y) + 0.5, 0.0, 1.0);
}

// Core, ring, streak and ghosts added over the picture: v[0] = (flare, middle of the layer
// box), v[1] = (diagonal, brightness), v[2] = the colour.
@fragment
fn fs_lens_flare(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let src = textureLoad(ta, pixel(pos), 0);
    let f = p.v[0].xy;
    let m = p.v[0].zw;
    let d = p.v[1].x;
    let q = pos.xy;
    let dx = q.x - f.x;
    let dy = q.y - f.y;
    let d2 = dx * dx + dy * dy;
    let core = exp(-d2 / (2.0 * (0.06 * d) * (0.06 * d)));
    let rim = sqrt(d2) - 0.18 * d;
    let ring = exp(-(rim * rim) / (2.0 * (0.008 * d) * (0.008 * d)));
    let streak = exp(-abs(dx) / (0.35 * d)) * exp(-(dy * dy) / (2.0 * (0.004 * d) * (0.004 * d)));
    let to_m = m - f;
    let ghosts = ((0.18 * flare_ghost(q, to_m * 0.45 + f, 0.025, d) + 0.10 * flare_ghost(q, to_m * 0.8 + f, 0.05, d)) +
                  0.22 * flare_ghost(q, to_m * 1.3 + f, 0.018, d)) + 0.08 * flare_ghost(q, to_m * 1.8 + f, 0.07, d);
    let light = (((0.9 * core + 0.12 * ring) + 0.5 * streak) + ghosts) * p.v[1].y;
    let add = p.v[2].rgb * light;
    let top = min(max(max(add.r, add.g), add.b), 1.0);
    let a = max(src.a, top);
    return vec4<f32>(min(src.rgb + add, vec3<f32>(a)), a);
}

// How much of the rectangle lo-hi covers the pixel centred at q.
fn bar_ink(q: vec2<f32>, lo: vec2<f32>, hi: vec2<f32>) -> f32 {
    let k = clamp(min(q - lo + 0.5, hi - q + 0.5), vec2<f32>(0.0), vec2<f32>(1.0));
    return k.x * k.y;
}

// The ink of the display HH:MM:SS:FF at q; t = (left, top, digit height, digit width).
fn timecode_ink(q: vec2<f32>, t: vec4<f32>, th: f32) -> f32 {
    var u = q.x - t.x;
    var slot = 0u;
    var w = t.w;
    loop {
        w = select(t.w, t.w * 0.5, slot % 3u == 2u);
        if (u < w || slot == 10u) {
            break;
        }
        u = u - w;
        slot = slot + 1u;
    }
    let left = q.x - u;
    if (slot % 3u == 2u) {
        let mx = left + w * 0.5;
        let half = th / 2.0;
        let c0 = t.y + t.z * 0.3;
        let c1 = t.y + t.z * 0.7;
        return max(bar_ink(q, vec2<f32>(mx - half, c0 - half), vec2<f32>(mx + half, c0 + half)),
                   bar_ink(q, vec2<f32>(mx - half, c1 - half), vec2<f32>(mx + half, c1 + half)));
    }
    let n = slot - slot / 3u;
    let digit = u32(min(p.v[2u + n / 4u][n % 4u], 9.0));
    var masks = array<u32, 10>(63u, 6u, 91u, 79u, 102u, 109u, 125u, 7u, 127u, 111u);
    let lit = masks[digit];
    let l = left + t.w * 0.12;
    let r = l + t.w * 0.76;
    let top = t.y;
    let mid = t.y + t.z * 0.5;
    let bottom = t.y + t.z;
    var lo = array<vec2<f32>, 7>(vec2<f32>(l, top), vec2<f32>(r - th, top), vec2<f32>(r - th, mid),
                                 vec2<f32>(l, bottom - th), vec2<f32>(l, mid), vec2<f32>(l, top),
                                 vec2<f32>(l, mid - th / 2.0));
    var hi = array<vec2<f32>, 7>(vec2<f32>(r, top + th), vec2<f32>(r, mid), vec2<f32>(r, bottom),
                                 vec2<f32>(r, bottom), vec2<f32>(l + th, bottom), vec2<f32>(l + th, mid),
                                 vec2<f32>(r, mid + th / 2.0));
    var ink = 0.0;
    for (var s = 0u; s < 7u; s = s + 1u) {
        if ((lit & (1u << s)) != 0u) {
            ink = max(ink, bar_ink(q, lo[s], hi[s]));
        }
    }
    return ink;
}

// Seven-segment digits over a translucent black plate: v[0] = (left, top, digit height,
// digit width), v[1] = the colour, v[2], v[3] = the eight digits.
@fragment
fn fs_timecode(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    var out = textureLoad(ta, pixel(pos), 0);
    let t = p.v[0];
    let pad = t.z * 0.15;
    let right = t.w * 1.5 + t.w * 8.0 + t.x + pad;
    let bottom = pad + (t.y + t.z);
    if (pos.x < t.x - pad || pos.y < t.y - pad || pos.x >= right || pos.y >= bottom) {
        return out;
    }
    out = vec4<f32>(out.rgb * 0.39999998, out.a * 0.39999998 + 0.6);
    let s = p.v[1] * timecode_ink(pos.xy, t, max(t.z * 0.12, 1.0));
    return s + out * (1.0 - s.a);
}

// The colour v[1] behind the picture where the blurred alpha in tb passes the edge, over
// the ramp v[0].x.
@fragment
fn fs_outline(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let src = textureLoad(ta, px, 0);
    let b = textureLoad(tb, px, 0).a;
    let k = clamp((b - 0.0228) / p.v[0].x + 0.5, 0.0, 1.0);
    return src + (p.v[1] * k) * (1.0 - src.a);
}

// The edge lit from the direction v[0].xy at strength v[0].z by the slope of the blurred
// alpha in tb.
@fragment
fn fs_bevel(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let px = pixel(pos);
    let src = textureLoad(ta, px, 0);
    if (!(src.a > 0.000001)) {
        return src;
    }
    let gx = (load_clamped(tb, px.x + 1, px.y).a - load_clamped(tb, px.x - 1, px.y).a) * 0.5;
    let gy = (load_clamped(tb, px.x, px.y + 1).a - load_clamped(tb, px.x, px.y - 1).a) * 0.5;
    let s = clamp(p.v[0].z * -(p.v[0].y * gy + p.v[0].x * gx), -1.0, 1.0);
    let c = straight(src);
    var lit = c * (1.0 + s);
    if (s >= 0.0) {
        lit = c + (1.0 - c) * s;
    }
    return rejoin(lit, src.a);
}

// The kept share of the pixel centred at q; 1 or more, or not a number, keeps it whole.
fn wipe_kept(q: vec2<f32>) -> f32 {
    let w = p.v[0];
    let anchor = p.v[1].xy;
    var k = 1.0;
    switch (u32(w.x)) {
        case 0u: {
            let dir = p.v[1].zw;
            k = ((q.y - anchor.y) * dir.y + (q.x - anchor.x) * dir.x - w.z) / w.w;
        }
        case 1u: {
            let d = q - anchor;
            let deg = atan2(d.x, -d.y) * 57.29578 - w.z;
            var rel = deg % 360.0;
            if (rel < 0.0) {
                rel = rel + 360.0;
            }
            let arc = max(sqrt(d.y * d.y + d.x * d.x), 1.0) * 3.1415927 / 180.0;
            k = (rel - w.y * 360.0) * arc + 0.5;
        }
        default: {
            let i = i32(floor((q.x - anchor.x) / w.z));
            let j = i32(floor((q.y - anchor.y) / w.z));
            k = select(1.0, 0.0, w.y > hash01(i, j, bitcast<u32>(w.w)));
        }
    }
    return select(k, 0.0, k < 0.0);
}

// The layer taken away as the completion v[0].y goes to 1: v[0] = (mode, completion, a, b),
// v[1] = (anchor, direction); mode 0 linear, 1 radial, 2 blocks.
@fragment
fn fs_wipe(@builtin(position) pos: vec4<f32>) -> @location(0) vec4<f32> {
    let src = textureLoad(ta, pixel(pos), 0);
    var k = 0.0;
    if (p.v[0].y < 1.0) {
        k = wipe_kept(pos.xy);
    }
    if (k < 1.0) {
        return src * k;
    }
    return src;
}
