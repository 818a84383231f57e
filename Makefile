# The two set-up commands: `make play` and `make test`.
PRESET ?= dev
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test deps build-release build-dev assets bench clean

deps:
	@tools/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-dev: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build-release
	build/release/src/app/zarvo $(ARGS)

test: build-dev
	ctest --preset $(PRESET) -j $(JOBS)

assets: build-release
	cmake --build --preset release --target zarvo_assetgen
	build/release/tools/assetgen/zarvo_assetgen assets

bench: build-release
	bench/run

clean:
	rm -rf build
