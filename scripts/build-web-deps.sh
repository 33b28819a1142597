#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages, once, into
# build-web/deps/prefix (a later run finds each library installed and skips it): fetches and
# unpacks the sources here, then builds them with scripts/web-deps.mk, JOBS at a time.
# Sources come through a private deb-src list, so the system's apt configuration is untouched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "${1:-$root/build-web/deps}"
deps=$(cd "${1:-$root/build-web/deps}" && pwd)
jobs=${JOBS:-4}
packages=(libsdl2 freetype libsdl2-image libsdl2-ttf libsdl2-mixer libjpeg-turbo fmtlib sqlite3 libmd)
mkdir -p "$deps/apt/parts" "$deps/apt/lists/partial" "$deps/src" "$deps/build" "$deps/prefix"

apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$deps/apt/parts"
             -o "Dir::State::Lists=$deps/apt/lists")
if [ ! -s "$deps/apt/parts/debian-src.sources" ]; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    > "$deps/apt/parts/debian-src.sources"
  apt-get "${apt_private[@]}" update -qq
fi

# The packages not unpacked yet, fetched in one go and unpacked side by side (with Debian's patches).
unpacked() { compgen -G "$deps/src/$1-[0-9]*/" >/dev/null; }
missing=()
for pkg in "${packages[@]}"; do unpacked "$pkg" || missing+=("$pkg"); done
if [ ${#missing[@]} -gt 0 ]; then
  (cd "$deps/src" && apt-get "${apt_private[@]}" source --download-only -qq "${missing[@]}")
  for pkg in "${missing[@]}"; do
    (cd "$deps/src" && dpkg-source -q --no-check -x "$(ls "${pkg}"_*.dsc | head -n1)" >/dev/null) &
  done
  wait
  for pkg in "${missing[@]}"; do unpacked "$pkg" || { echo "no source package $pkg" >&2; exit 1; }; done
fi

# Every job slot to the builds: no make above this one shares them.
unset MAKEFLAGS MFLAGS
make -s -j "$jobs" --output-sync=target -f "$root/scripts/web-deps.mk" DEPS="$deps"

# nlohmann-json is headers only: the system's copy serves the browser build as it stands.
ln -sfn /usr/include/nlohmann "$deps/prefix/include/nlohmann"
echo "web dependencies ready in $deps/prefix"
