#!/usr/bin/env python3
"""Copies the program's icons from an unpacked lucide-static package into third_party/lucide-static.

Usage: scripts/vendor-icons.py PACKAGE_DIR [NAME...]

PACKAGE_DIR is the package's unpacked folder (the "package" folder of `npm pack
lucide-static@VERSION`). Every icon already vendored is copied again, and each NAME is added.
Each SVG loses the licence comment and the class attribute; its root must then carry exactly
the attributes of ROOT, in that order, one per line, and its children only outline geometry
without colours or styles. The package's LICENSE is copied unchanged.
"""

import json
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

VERSION = "1.94.0"

# Names the program uses whose drawing this version keeps under a newer name.
RENAMED = {
    "circle-alert": "circle-exclamation-point",
    "fold-vertical": "arrows-to-axis-dashed-horizontal",
    "link-2": "link-horizontal",
    "music": "eighth-notes",
    "triangle-alert": "triangle-exclamation-point",
    "unlink": "link-broken",
}

ROOT = [
    'xmlns="http://www.w3.org/2000/svg"',
    'width="24"',
    'height="24"',
    'viewBox="0 0 24 24"',
    'fill="none"',
    'stroke="currentColor"',
    'stroke-width="2"',
    'stroke-linecap="round"',
    'stroke-linejoin="round"',
]
HEAD = "<svg\n" + "".join(f"  {a}\n" for a in ROOT) + ">\n"

SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}
PAINT = {"fill", "stroke", "style", "class", "color", "opacity"}
SVG_NS = "{http://www.w3.org/2000/svg}"

VENDOR = pathlib.Path(__file__).resolve().parent.parent / "third_party" / "lucide-static"


def stripped(text: str, name: str) -> str:
    lines = text.splitlines(keepends=True)
    if lines and lines[0].startswith("<!-- @license"):
        lines = lines[1:]
    lines = [line for line in lines if not line.lstrip().startswith("class=")]
    svg = "".join(lines)
    if not svg.startswith(HEAD):
        sys.exit(f"{name}: the root does not carry exactly the expected attributes")
    root = ElementTree.fromstring(svg)
    for child in root.iter():
        if child is root:
            continue
        tag = child.tag.removeprefix(SVG_NS)
        if tag not in SHAPES:
            sys.exit(f"{name}: <{tag}> is not outline geometry")
        if PAINT & set(child.attrib):
            sys.exit(f"{name}: <{tag}> carries paint of its own")
    return svg


def main() -> None:
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    package = pathlib.Path(sys.argv[1])
    version = json.loads((package / "package.json").read_text())["version"]
    if version != VERSION:
        sys.exit(f"the package is lucide-static {version}, not {VERSION}")
    icons = VENDOR / "icons"
    icons.mkdir(parents=True, exist_ok=True)
    names = {p.stem for p in icons.glob("*.svg")} | set(sys.argv[2:])
    for name in sorted(names):
        source = package / "icons" / (RENAMED.get(name, name) + ".svg")
        if not source.is_file():
            sys.exit(f"{name}: lucide-static {VERSION} has no such icon")
        (icons / (name + ".svg")).write_text(stripped(source.read_text(), name))
    (VENDOR / "LICENSE").write_bytes((package / "LICENSE").read_bytes())
    print(f"{len(names)} icons from lucide-static {VERSION} in {icons}")


if __name__ == "__main__":
    main()
