# The two set-up commands: `make play` and `make test`.
PRESET ?= dev
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

WEB_PORT ?= 8080

.PHONY: play test deps configure-release build-game build-release build-dev build-fuzz assets bench
.PHONY: package clean web web-dist web-deps relay relay-bench

deps:
	@tools/install-deps

configure-release: deps
	cmake --preset release

build-release: configure-release
	cmake --build --preset release -j $(JOBS)

# Only what the game needs: no tests or benchmarks before the first match.
build-game: configure-release
	cmake --build --preset release -j $(JOBS) --target zarvo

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

play: build-game
	build/release/src/app/zarvo $(ARGS)

test: build-dev build-fuzz package web-dist
	ctest --preset $(PRESET) -j $(JOBS)
	ctest --preset fuzz
	ctest --preset web

assets: configure-release
	cmake --build --preset release -j $(JOBS) --target zarvo_assetgen
	build/release/tools/assetgen/zarvo_assetgen assets packaging/icons

# The Debian package of the release build, checked with lintian and the desktop's validators.
package: configure-release
	cmake --build --preset release -j $(JOBS) --target zarvo zarvo_docs
	rm -f build/release/zarvo_*.deb
	cpack --preset release
	packaging/check-package build/release/zarvo_*.deb

bench: build-release
	bench/run

# A relay for online matches on 127.0.0.1 with its own redis-server (RELAY_PORT, REDIS_PORT).
RELAY_PORT ?= 8090
REDIS_PORT ?= 6390
relay: configure-release
	cmake --build --preset release -j $(JOBS) --target zarvo-relay
	tools/run-relay $(RELAY_PORT) $(REDIS_PORT)

# The relay's own figures (bench/relay-run).
relay-bench: configure-release
	cmake --build --preset release -j $(JOBS) --target zarvo-relay bench_relay_load bench_relay_floor bench_relay_witness
	bench/relay-run

clean:
	rm -rf build
