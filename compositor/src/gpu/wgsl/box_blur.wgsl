// One pass of a box blur: a running sum along each row (or column), edges held. Every
// invocation produces one segment of one line.

struct BoxParams {
    radius: u32,
    horizontal: u32,
    segment: u32,
    pad: u32,
}

@group(0) @binding(0) var<uniform> bp: BoxParams;
@group(0) @binding(1) var src: texture_2d<f32>;
@group(0) @binding(2) var dst: texture_storage_2d<rgba16float, write>;

fn at(p: i32, line: i32) -> vec2<i32> {
    if (bp.horizontal != 0u) {
        return vec2<i32>(p, line);
    }
    return vec2<i32>(line, p);
}

fn read(p: i32, n: i32, line: i32) -> vec4<f32> {
    return textureLoad(src, at(clamp(p, 0, n - 1), line), 0);
}

@compute @workgroup_size(64)
fn box_pass(@builtin(global_invocation_id) id: vec3<u32>, @builtin(num_workgroups) groups: vec3<u32>) {
    let size = vec2<i32>(textureDimensions(src));
    var n = size.y;
    var lines = size.x;
    if (bp.horizontal != 0u) {
        n = size.x;
        lines = size.y;
    }
    let segment = i32(bp.segment);
    let segments = (n + segment - 1) / segment;
    let index = i32(id.x + id.y * groups.x * 64u);
    let line = index / segments;
    if (line >= lines) {
        return;
    }
    let start = (index % segments) * segment;
    let end = min(start + segment, n);
    // A radius beyond the line reads only repeated edges past it: the reads clamp to the
    // line's side and the edges of the first window are counted, not read.
    let r = i32(min(bp.radius, u32(n)));
    var acc = vec4<f32>(0.0);
    for (var k = max(start - r, 0); k <= min(start + r, n - 1); k = k + 1) {
        acc = acc + read(k, n, line);
    }
    let radius = f32(bp.radius);
    if (bp.radius > u32(start)) {
        acc = acc + (radius - f32(start)) * read(0, n, line);
    }
    if (bp.radius > u32(n - 1 - start)) {
        acc = acc + (radius - f32(n - 1 - start)) * read(n - 1, n, line);
    }
    let inv = 1.0 / (2.0 * radius + 1.0);
    for (var x = start; x < end; x = x + 1) {
        textureStore(dst, at(x, line), acc * inv);
        acc = acc + read(x + r + 1, n, line) - read(x - r, n, line);
    }
}
