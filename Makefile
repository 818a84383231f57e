# The two set-up commands: `make play` and `make test`.
PRESET ?= dev
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

WEB_PORT ?= 8080

.PHONY: play test deps build-release build-dev build-fuzz assets bench clean web web-dist web-deps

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

# The browser build: SDL2 and its libraries for wasm (built once into build/web-deps/), then the
# game and its page in build/web/dist/, a folder any static web host can serve.
web-deps: deps
	tools/web/build-deps

web-dist: web-deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS)
	@echo "web-dist: the page is in build/web/dist/; any static web host can serve that folder"

# Serves the page on 127.0.0.1 (WEB_PORT=0 picks a free port).
web: web-dist
	node tools/web/serve.mjs build/web/dist $(WEB_PORT)

play: build-release
	build/release/src/app/zarvo $(ARGS)

test: build-dev build-fuzz web-dist
	ctest --preset $(PRESET) -j $(JOBS)
	ctest --preset fuzz
	ctest --preset web

assets: build-release
	cmake --build --preset release --target zarvo_assetgen
	build/release/tools/assetgen/zarvo_assetgen assets

bench: build-release
	bench/run

clean:
	rm -rf build
