# The browser build's libraries, each built once from its unpacked Debian source into $(PREFIX).
# Run by build-web-deps.sh with -j: libraries that need nothing of each other build side by side
# and every build below joins this make's job slots (the `+` lines), so -j stays the whole cost.
# Lean on purpose: only the subsystems, codecs and features the game uses.
DEPS ?= build-web/deps
PREFIX := $(DEPS)/prefix
BUILD := $(DEPS)/build
export NODE_PATH = /usr/share/nodejs

# The folder Debian's source package $(1) unpacked into (its upstream version starts with a digit,
# so libsdl2 does not match libsdl2-image).
source = $(firstword $(wildcard $(DEPS)/src/$(1)-[0-9]*))

libs := sdl2 freetype sdl2_image sdl2_ttf sdl2_mixer jpeg fmt sqlite3 libmd
stamp = $(PREFIX)/.built-$(1)

all: $(foreach lib,$(libs),$(call stamp,$(lib)))

$(call stamp,sdl2_image) $(call stamp,sdl2_mixer): $(call stamp,sdl2)
$(call stamp,sdl2_ttf): $(call stamp,sdl2) $(call stamp,freetype)

# Configures library $(1) from source package $(2) with the options $(3) into its build folder.
define configure
+rm -rf $(BUILD)/$(1)
+emcmake cmake -S $(call source,$(2)) -B $(BUILD)/$(1) -G "Unix Makefiles" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DBUILD_SHARED_LIBS=OFF \
  -DCMAKE_FIND_ROOT_PATH=$(PREFIX) -DCMAKE_PREFIX_PATH=/ -DSDL2_DIR=$(PREFIX)/lib/cmake/SDL2 $(3)
endef

# Configures, builds and installs library $(1) as a whole.
define cmake_lib
$(call configure,$(1),$(2),$(3))
+cmake --build $(BUILD)/$(1)
+cmake --install $(BUILD)/$(1)
touch $@
endef

# The game needs video, render, events, timers, audio, locale, files and URLs: no joysticks,
# haptics, sensors or battery.
$(call stamp,sdl2):
	$(call cmake_lib,sdl2,libsdl2,-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
	  -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
	  -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_OFFSCREEN=OFF -DSDL_DISKAUDIO=OFF)

$(call stamp,freetype):
	$(call cmake_lib,freetype,freetype,-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
	  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)

# PNG through its own stb_image and SVG (built in); no other format.
$(call stamp,sdl2_image):
	$(call cmake_lib,sdl2_image,libsdl2-image,-DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
	  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
	  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
	  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
	  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF \
	  -DSDL2IMAGE_PNG_SAVE=ON)

$(call stamp,sdl2_ttf):
	$(call cmake_lib,sdl2_ttf,libsdl2-ttf,-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
	  -DSDL2TTF_HARFBUZZ=OFF)

$(call stamp,sdl2_mixer):
	$(call cmake_lib,sdl2_mixer,libsdl2-mixer,-DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
	  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
	  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
	  -DSDL2MIXER_VORBIS=OFF)

# libjpeg for the player's own photos as backdrops: the library alone (its tools would each be a
# program to link), no SIMD (the browser build has none). Its configure step cannot measure types
# in WebAssembly, so their sizes are given.
$(call stamp,jpeg):
	$(call configure,jpeg,libjpeg-turbo,-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
	  -DWITH_TURBOJPEG=OFF -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4)
	+cmake --build $(BUILD)/jpeg --target jpeg-static
	mkdir -p $(PREFIX)/lib $(PREFIX)/include
	cp $(BUILD)/jpeg/libjpeg.a $(PREFIX)/lib/
	cp $(BUILD)/jpeg/jconfig.h $(addprefix $(call source,libjpeg-turbo)/,jerror.h jmorecfg.h jpeglib.h) \
	  $(PREFIX)/include/
	touch $@

$(call stamp,fmt):
	$(call cmake_lib,fmt,fmtlib,-DFMT_DOC=OFF -DFMT_TEST=OFF)

# SQLite's tree makes its one-file amalgamation with host tools (tclsh); that file is then
# compiled for the browser. No threads: the browser build runs everything on one. No WAL: it
# needs shared memory the browser's file system lacks, so the store keeps a rollback journal.
$(call stamp,sqlite3):
	rm -rf $(BUILD)/sqlite3 && mkdir -p $(BUILD)/sqlite3 $(PREFIX)/lib $(PREFIX)/include
	cd $(BUILD)/sqlite3 && $(abspath $(call source,sqlite3))/configure --disable-tcl >/dev/null
	+$(MAKE) -C $(BUILD)/sqlite3 sqlite3.c >/dev/null
	emcc -O2 -c $(BUILD)/sqlite3/sqlite3.c -o $(BUILD)/sqlite3/sqlite3.o -DSQLITE_THREADSAFE=0 \
	  -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL
	emar rcs $(PREFIX)/lib/libsqlite3.a $(BUILD)/sqlite3/sqlite3.o
	cp $(BUILD)/sqlite3/sqlite3.h $(PREFIX)/include/
	touch $@

# libmd: only its MD5.
$(call stamp,libmd):
	rm -rf $(BUILD)/libmd && mkdir -p $(BUILD)/libmd $(PREFIX)/lib $(PREFIX)/include
	cd $(BUILD)/libmd && emconfigure $(abspath $(call source,libmd))/configure \
	  --host=i686-pc-linux-gnu --disable-shared >/dev/null
	emcc -O2 -c $(call source,libmd)/src/md5.c -I $(BUILD)/libmd -I $(call source,libmd)/include \
	  -o $(BUILD)/libmd/md5.o
	emar rcs $(PREFIX)/lib/libmd.a $(BUILD)/libmd/md5.o
	cp $(call source,libmd)/include/md5.h $(PREFIX)/include/
	touch $@
