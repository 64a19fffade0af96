# Entry points for players and developers. See README.md.
JOBS ?= $(shell nproc)

.PHONY: deps play test test-asan build bench bench-gate art preparse sounds clean fuzz fuzz-build soak reliability

deps:
	bash tools/setup/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Only the game itself (and the libraries it links): no tests, benchmarks or tools.
play: deps
	cmake --preset release
	cmake --build --preset release --target zub -j $(JOBS)
	./build/release/zub

test: build
	ctest --preset release -j $(JOBS)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Reliability (docs/reliability.md): the fuzz targets, kills during saves, the monkey.
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 2
SOAK_TRIALS ?= 5000
SOAK_SEEDS ?= 1-200
SEED ?= $(shell date +%s)

fuzz-build:
	bash tools/setup/install-deps.sh --fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz: fuzz-build
	bash tools/reliability/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_JOBS)

# CI's share: each fuzz target for a minute, a few hundred kills, the monkey under the
# sanitizers (after make test and make test-asan have built both).
reliability: fuzz-build
	bash tools/reliability/fuzz.sh 60 $(FUZZ_JOBS)
	./build/release/zub-kill-save --trials 300 --seed $(SEED)
	python3 tools/monkey/monkey.py --zub build/asan/zub --seeds 1-6 --starts all --frames 3600 --twice --every-scene

# Longer: thousands of kills, the monkey over many seeds and longer runs.
soak: build
	./build/release/zub-kill-save --trials $(SOAK_TRIALS) --seed $(SEED)
	python3 tools/monkey/monkey.py --zub build/release/zub --seeds $(SOAK_SEEDS) --starts all --frames 10800 --twice --every-scene

bench: build
	./build/release/zub_bench

# The performance figures CI keeps: instruction counts under callgrind, allocation counts,
# memory over Restarts (tools/bench/gate.py says the limits).
bench-gate: build
	python3 tools/bench/gate.py --bench build/release/zub_bench

art:
	bash tools/setup/install-deps.sh --content
	python3 tools/art/bake_images.py
	python3 tools/art/bake_sheets.py
	$(MAKE) preparse

# The pre-parsed forms of the shipped tilesets and sheet frame data (level/preparsed.h):
# run after a tileset or a sheet changes; the level tests say when one is out of date.
preparse: build
	./build/release/zub-preparse

sounds:
	bash tools/setup/install-deps.sh --content
	bash tools/sounds/build.sh

clean:
	rm -rf build

# The browser build: build/web/ (tools/web/, README "In a browser"); make serve WEB_HOST=0.0.0.0
# lets a phone on the same network open it.
.PHONY: web serve test-web
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080

web:
	bash tools/setup/install-deps.sh --web
	JOBS=$(JOBS) bash tools/web/build.sh

serve: web
	python3 -m http.server --bind $(WEB_HOST) --directory build/web $(WEB_PORT)

test-web: build web
	node --test tests/web/page_test.mjs
