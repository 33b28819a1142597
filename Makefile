# Two commands for a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
DATA_DIR ?=

.PHONY: deps build run test test-fast test-asan test-web web serve-web bench fuzz clean

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/solitaire $(if $(DATA_DIR),--data-dir $(DATA_DIR))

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

$(WEB_BUILD)/build.ninja: | deps
	JOBS=$(JOBS) bash scripts/build-web-deps.sh $(WEB_DEPS)
	emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVAREN_WEB_DEPS=$(WEB_DEPS)/prefix

web: deps $(WEB_BUILD)/build.ninja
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
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAREN_FUZZ=ON -DTOLVAREN_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $$(cd tests/fuzz && ls *.cpp | grep -v replay | sed 's/^/fuzz_/;s/\.cpp$$//')
	for target in $(FUZZ_BUILD)/tests/fuzz/fuzz_*; do \
	  name=$${target##*/fuzz_}; mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  $$target -max_total_time=$(FUZZ_SECONDS) $(FUZZ_BUILD)/corpus/$$name tests/fuzz/corpus/$$name || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
