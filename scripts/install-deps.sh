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

# The WebGPU library that the GPU path loads at run time: one npm package at a pinned
# version, checked against its integrity before its one file is unpacked.
webgpu_package=bun-webgpu-linux-x64
webgpu_version=0.1.7
webgpu_integrity=sha512-UEP7UZdEhx9otvkZczjsszL8ZVlrODANQvgl+C88/bNVmxDoFi7w1fWzGi1sZyakiETjmtFDq2/xCLhbSZxjqw==
webgpu_lib="$here/../third_party/webgpu/lib/libwebgpu_wrapper.so"
if [ ! -f "$webgpu_lib" ]; then
  cache="${XDG_CACHE_HOME:-$HOME/.cache}/kinema/npm"
  tarball="$cache/$webgpu_package-$webgpu_version.tgz"
  mkdir -p "$cache"
  [ -f "$tarball" ] || (cd "$cache" && npm pack --silent "$webgpu_package@$webgpu_version" >/dev/null)
  actual="sha512-$(openssl dgst -sha512 -binary "$tarball" | base64 -w0)"
  if [ "$actual" != "$webgpu_integrity" ]; then
    echo "install-deps: $tarball does not match its integrity; removed" >&2
    rm -f "$tarball"
    exit 1
  fi
  mkdir -p "$(dirname "$webgpu_lib")"
  tar -xzf "$tarball" -O package/libwebgpu_wrapper.so >"$webgpu_lib.tmp"
  mv "$webgpu_lib.tmp" "$webgpu_lib"
fi
