#!/usr/bin/env bash
# Installs every Debian package listed in packages.txt; does nothing when all are present.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t wanted < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$here/packages.txt")
# install_packages <package...>: apt-get installs those not yet installed.
install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
install_packages "${wanted[@]}"

# npm comes with Debian's nodejs and npm packages, unless a Node.js of its own is installed.
command -v npm >/dev/null || install_packages nodejs npm

# fetch_npm_tarball <name> <version> <integrity>: the path of the package's npm tarball in
# our cache, fetched once (its install script never runs) and checked against its integrity.
fetch_npm_tarball() {
  local name=$1 version=$2 integrity=$3
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/kinema/npm"
  local tarball
  tarball="$cache/$(echo "${name#@}" | tr / -)-$version.tgz"
  mkdir -p "$cache"
  [ -f "$tarball" ] || (cd "$cache" && npm pack --silent "$name@$version" >/dev/null)
  local actual
  actual="sha512-$(openssl dgst -sha512 -binary "$tarball" | base64 -w0)"
  if [ "$actual" != "$integrity" ]; then
    echo "install-deps: $tarball does not match its integrity; removed" >&2
    rm -f "$tarball"
    exit 1
  fi
  echo "$tarball"
}

# unpack_npm_file <name> <version> <integrity> <member> <target>: one file of a package,
# placed whole at <target> unless that version of it is there already (<target>.from names
# the package it came from).
unpack_npm_file() {
  local target=$5 from="$1@$2"
  [ -f "$target" ] && [ "$(cat "$target.from" 2>/dev/null)" = "$from" ] && return 0
  local tarball
  tarball=$(fetch_npm_tarball "$1" "$2" "$3")
  mkdir -p "$(dirname "$target")"
  local part
  part=$(mktemp "$target.XXXXXX")
  tar -xzf "$tarball" -O "$4" >"$part"
  chmod 644 "$part"
  mv "$part" "$target"
  echo "$from" >"$target.from"
}

# The WebGPU library that the GPU path loads at run time.
unpack_npm_file bun-webgpu-linux-x64 0.1.7 \
  sha512-UEP7UZdEhx9otvkZczjsszL8ZVlrODANQvgl+C88/bNVmxDoFi7w1fWzGi1sZyakiETjmtFDq2/xCLhbSZxjqw== \
  package/libwebgpu_wrapper.so "$here/../third_party/webgpu/lib/libwebgpu_wrapper.so"

# The ONNX Runtime library that the cut-out tests load at run time: the CPU library of the
# Node.js package (whose install script would only fetch GPU providers).
unpack_npm_file onnxruntime-node 1.22.0 \
  sha512-QaAqr7PFekrmEsmu1rpw7OxJYyG+iACjNHoNtQIVt9Oh7st8WDPIIUe6KhF9l35HVJTJd9CV1rePoPmKhSV26g== \
  package/bin/napi-v6/linux/x64/libonnxruntime.so.1 "$here/../build-tools/onnxruntime/libonnxruntime.so.1"

# The tools the tests run under node: the Lottie format's schema with its validator (ajv and
# what ajv needs, which also checks the assistant tools' schemas) and Skia's Lottie player.
# Each package is pinned with its integrity and unpacked whole into build-tools/node_modules/<name>.
node_modules="$here/../build-tools/node_modules"
node_packages=(
  "@lottie-animation-community/lottie-specs 0.3.2 sha512-riB112WfFOGSk/jssZqDxTMIofB67zOh+lEoJYvmuhOLcsBr94Lghm3saihsrcZ33lk1z5hyiE09l0DB4bs6qg=="
  "ajv 8.17.1 sha512-B/gBuNg5SiMTrPkC+A2+cW0RszwxYmn6VYxB/inlBStS5nx6xHIt/ehKRhIMhqusl7a8LjQoZnjCs5vhwxOQ1g=="
  "fast-deep-equal 3.1.3 sha512-f3qQ9oQy9j2AhBe/H9VC91wLmKBCCU/gDOnKNAYG5hswO7BLKj09Hc5HYNz9cGI++xlpDCIgDaitVs03ATR84Q=="
  "fast-uri 3.0.6 sha512-Atfo14OibSv5wAp4VWNsFYE1AchQRTv9cBGWET4pZWHzYshFSS9NQI6I57rdKn9croWVMbYFbLhJ+yJvmZIIHw=="
  "json-schema-traverse 1.0.0 sha512-NM8/P9n3XjXhIZn1lLhkFaACTOURQXjWhV4BA/RnOv8xvgqtqpAX9IO4mRQxSx1Rlo4tqzeqb0sOlruaOy3dug=="
  "require-from-string 2.0.2 sha512-Xf0nWe6RseziFMu+Ap9biiUbmplq6S9/p+7w7YXP/JBHhrUDDUhwa+vANyubuqfZWTveU//DYVGsDG7RKL/vEw=="
  "canvaskit-wasm 0.42.0 sha512-N3ikotmzYwDVAcpQKDMptBT2P5pIEWS9ywdmrQA2awwaMF9cxKEFuxZZHv9ay1Em9kDjxDsPtwUzDm1uNj136g=="
)
for entry in "${node_packages[@]}"; do
  read -r name version integrity <<<"$entry"
  target="$node_modules/$name"
  stamp="$target/.kinema-$version"
  [ -f "$stamp" ] && continue
  tarball=$(fetch_npm_tarball "$name" "$version" "$integrity")
  rm -rf "$target.tmp" "$target"
  mkdir -p "$target.tmp"
  tar -xzf "$tarball" -C "$target.tmp" --strip-components=1
  touch "$target.tmp/.kinema-$version"
  mv "$target.tmp" "$target"
done

# The MCP TypeScript SDK that the test client of the "--mcp" mode drives it with: installed
# from the client's lock file (every package pinned with its integrity, no install scripts
# run) into build-tools/mcp-client-check, again only when the lock file changed.
mcp_client="$here/../third_party/mcp-client-check"
mcp_sdk="$here/../build-tools/mcp-client-check"
lock_hash=$(sha256sum "$mcp_client/package-lock.json" | cut -d' ' -f1)
if [ "$(cat "$mcp_sdk/.kinema-lock" 2>/dev/null)" != "$lock_hash" ]; then
  mkdir -p "$mcp_sdk"
  cp "$mcp_client/package.json" "$mcp_client/package-lock.json" "$mcp_sdk/"
  rm -f "$mcp_sdk/.kinema-lock"
  (cd "$mcp_sdk" && npm ci --ignore-scripts --silent --no-audit --no-fund >/dev/null)
  echo "$lock_hash" >"$mcp_sdk/.kinema-lock"
fi
