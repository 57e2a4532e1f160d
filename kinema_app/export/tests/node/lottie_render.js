// Draws frames of a Lottie file with Skia's player on a CPU surface of the file's size.
// usage: node lottie_render.js <node_modules folder> <file.json> <out folder> <frame>...
// Writes <out folder>/frame_<frame>.png (straight RGBA) for each frame number asked.
"use strict";
const fs = require("fs");
const path = require("path");

const [modules, file, out, ...frames] = process.argv.slice(2);
if (!modules || !file || !out || frames.length === 0) {
    console.error("usage: node lottie_render.js <node_modules folder> <file.json> <out folder> <frame>...");
    process.exit(2);
}
const bin = path.join(modules, "canvaskit-wasm/bin/full");
const CanvasKitInit = require(path.join(bin, "canvaskit.js"));

CanvasKitInit({ locateFile: name => path.join(bin, name) }).then(CanvasKit => {
    const animation = CanvasKit.MakeManagedAnimation(fs.readFileSync(file, "utf8"));
    if (!animation) throw new Error(`the player refused ${file}`);
    const [width, height] = animation.size();
    const surface = CanvasKit.MakeSurface(width, height);
    if (!surface) throw new Error(`no CPU surface of ${width}x${height}`);
    const canvas = surface.getCanvas();
    for (const frame of frames) {
        canvas.clear(CanvasKit.TRANSPARENT);
        animation.seekFrame(Number(frame));
        animation.render(canvas, CanvasKit.LTRBRect(0, 0, width, height));
        surface.flush();
        const image = surface.makeImageSnapshot();
        const png = image.encodeToBytes();
        image.delete();
        if (!png) throw new Error(`frame ${frame} did not encode`);
        fs.writeFileSync(path.join(out, `frame_${frame}.png`), png);
    }
    surface.delete();
    animation.delete();
}).catch(error => {
    console.error(String(error && error.stack || error));
    process.exit(1);
});
