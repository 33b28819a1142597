# Two commands for a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
DATA_DIR ?=
PREFIX ?= /usr/local

.PHONY: deps build run install test test-fast test-asan test-web deps-web web serve-web bench fuzz soak clean

deps:
	@bash scripts/install-deps.sh scripts/packages.txt

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/solitaire $(if $(DATA_DIR),--data-dir $(DATA_DIR))

# The program, its assets, the desktop entry, icon and AppStream metadata under PREFIX; a DESTDIR
# from the environment or the command line stages them there instead.
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVAREN_SANITIZE=ON -DTOLVAREN_BENCH=OFF

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -LE slow

test: test-fast test-asan test-web

# The browser build: its libraries from Debian's sources (once, into $(WEB_BUILD)/deps), then the
# game and its page in $(WEB_BUILD)/page.
WEB_BUILD ?= build-web
WEB_DEPS = $(abspath $(WEB_BUILD))/deps
HOST ?= 127.0.0.1
PORT ?= 8080
export NODE_PATH = /usr/share/nodejs

$(WEB_BUILD)/build.ninja: | deps deps-web
	JOBS=$(JOBS) bash scripts/build-web-deps.sh $(WEB_DEPS)
	emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVAREN_WEB_DEPS=$(WEB_DEPS)/prefix

deps-web:
	@bash scripts/install-deps.sh scripts/packages-web.txt

web: deps deps-web $(WEB_BUILD)/build.ninja
	JOBS=$(JOBS) bash scripts/build-web-deps.sh $(WEB_DEPS)
	cmake --build $(WEB_BUILD) -j $(JOBS)

serve-web: web
	python3 scripts/serve-web.py --host $(HOST) --port $(PORT) $(WEB_BUILD)/page

test-web: web
	bash tests/web/run.sh $(WEB_BUILD)/page

bench: build
	bash scripts/run-benchmarks.sh $(BUILD)

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

# Fuzzes every parser of outside input for FUZZ_SECONDS each, starting from the shared corpus.
fuzz: deps
	JOBS=$(JOBS) bash scripts/fuzz.sh all $(FUZZ_BUILD) $(FUZZ_SECONDS)

SOAK_GAMES ?= 1000
SOAK_KILLS ?= 100

# The long runs: SOAK_GAMES games of random play, SOAK_KILLS kills of the program on a real store.
soak: build
	TOLVAREN_SOAK_GAMES=$(SOAK_GAMES) ./$(BUILD)/tests/test_soak --gtest_filter='SoakFixture.*'
	TOLVAREN_KILLS=$(SOAK_KILLS) ./$(BUILD)/tests/test_soak --gtest_filter='KillTest.*'

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
