# Entry points for players and developers. See README.md.
JOBS ?= $(shell nproc)

.PHONY: deps play test test-asan build bench bench-gate art sounds clean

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
