# The two set-up commands: `make play` and `make test`.
PRESET ?= dev
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test deps build-release build-dev build-fuzz assets bench package clean

deps:
	@tools/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-dev: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

# The fuzz targets, with clang's libFuzzer; their tests run each over its corpus for a bounded time.
build-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

play: build-release
	build/release/src/app/zarvo $(ARGS)

test: build-dev build-fuzz package
	ctest --preset $(PRESET) -j $(JOBS)
	ctest --preset fuzz

assets: build-release
	cmake --build --preset release --target zarvo_assetgen
	build/release/tools/assetgen/zarvo_assetgen assets packaging/icons

# The Debian package of the release build, checked with lintian and the desktop's validators.
package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target zarvo zarvo_docs
	rm -f build/release/zarvo_*.deb
	cpack --preset release
	packaging/check-package build/release/zarvo_*.deb

bench: build-release
	bench/run

clean:
	rm -rf build
