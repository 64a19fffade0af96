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
