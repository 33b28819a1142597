#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages, once, into
# build-web/deps/prefix (a later run finds each library installed and skips it).
# Sources come through a private deb-src list, so the system's apt configuration is untouched.
# Lean on purpose: only the codecs and features the game uses (PNG through stb_image and SVG in
# SDL2_image, WAV in SDL2_mixer, FreeType without extra codecs in SDL2_ttf, libjpeg for photos).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deps=${1:-$root/build-web/deps}
jobs=${JOBS:-4}
prefix=$deps/prefix
export NODE_PATH=/usr/share/nodejs  # emscripten's JavaScript optimiser needs acorn
mkdir -p "$deps/apt/parts" "$deps/apt/lists/partial" "$deps/src" "$deps/build" "$prefix"

apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$deps/apt/parts"
             -o "Dir::State::Lists=$deps/apt/lists")
if [ ! -s "$deps/apt/parts/debian-src.sources" ]; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    > "$deps/apt/parts/debian-src.sources"
  apt-get "${apt_private[@]}" update -qq
fi

# Unpacks Debian's source package $1 (with Debian's patches) and prints its folder.
source_of() {
  local pkg=$1
  local dir
  dir=$(find "$deps/src" -maxdepth 1 -type d -name "$pkg-*" | head -n1)
  if [ -z "$dir" ]; then
    (cd "$deps/src" && apt-get "${apt_private[@]}" source --download-only -qq "$pkg" >&2 &&
       dpkg-source --no-check -x "$(ls "${pkg}"_*.dsc | head -n1)" >&2)
    dir=$(find "$deps/src" -maxdepth 1 -type d -name "$pkg-*" | head -n1)
  fi
  [ -n "$dir" ] || { echo "no source package $pkg" >&2; exit 1; }
  echo "$dir"
}

built() { [ -e "$prefix/.built-$1" ]; }
mark() { touch "$prefix/.built-$1"; }

cmake_lib() {  # name, source folder, cmake options...
  local name=$1 src=$2
  shift 2
  rm -rf "$deps/build/$name"
  emcmake cmake -S "$src" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH=/ -DSDL2_DIR="$prefix/lib/cmake/SDL2" "$@"
  cmake --build "$deps/build/$name" -j "$jobs"
  cmake --install "$deps/build/$name"
  mark "$name"
}

built sdl2 || cmake_lib sdl2 "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

built freetype || cmake_lib freetype "$(source_of freetype)" -DFT_DISABLE_ZLIB=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

built sdl2_image || cmake_lib sdl2_image "$(source_of libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2IMAGE_PNG_SAVE=ON

built sdl2_ttf || cmake_lib sdl2_ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

built sdl2_mixer || cmake_lib sdl2_mixer "$(source_of libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF

# libjpeg: the player's own photos as backdrops (no SIMD: the browser build has none). Its
# configure step cannot measure types in WebAssembly, so their sizes are given.
built jpeg || cmake_lib jpeg "$(source_of libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE \
  -DUNSIGNED_LONG=4

built fmt || cmake_lib fmt "$(source_of fmtlib)" -DFMT_DOC=OFF -DFMT_TEST=OFF

# SQLite's tree makes its one-file amalgamation with host tools (tclsh); that file is then
# compiled for the browser. No threads: the browser build runs everything on one. No WAL: it
# needs shared memory the browser's file system lacks, so the store keeps a rollback journal.
if ! built sqlite3; then
  src=$(source_of sqlite3)
  rm -rf "$deps/build/sqlite3" && mkdir -p "$deps/build/sqlite3"
  (cd "$deps/build/sqlite3" && "$src/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null &&
     emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL &&
     emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/")
  mark sqlite3
fi

# libmd: only its MD5.
if ! built libmd; then
  src=$(source_of libmd)
  rm -rf "$deps/build/libmd" && mkdir -p "$deps/build/libmd" "$prefix/include"
  (cd "$deps/build/libmd" && emconfigure "$src/configure" --host=i686-pc-linux-gnu --disable-shared >/dev/null &&
     emcc -O2 -c "$src/src/md5.c" -I . -I "$src/include" -o md5.o &&
     emar rcs "$prefix/lib/libmd.a" md5.o)
  cp "$src/include/md5.h" "$prefix/include/"
  mark libmd
fi

# nlohmann-json is headers only: the system's copy serves the browser build as it stands.
mkdir -p "$prefix/include"
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
echo "web dependencies ready in $prefix"
