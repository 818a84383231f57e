# The two set-up commands: `make play` and `make test`.
PRESET ?= dev
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
export JOBS

WEB_PORT ?= 8080

# In `make test` (STAGED): each stage after the one before, the builds after the unit build.
ifdef STAGED
AFTER_UNIT_BUILD := build-dev
BESIDE := nice -n 10
STAGE_BEFORE_FUZZ := test-unit
STAGE_BEFORE_PACKAGE := test-fuzz
STAGE_BEFORE_WEB := test-package
else
# Alone, the browser suite builds the native relay and game it runs; in `make test` the unit build
# has (a second build in that tree would run beside its tests).
WEB_NATIVES := build-online-natives
endif

.PHONY: play test test-unit test-fuzz test-package test-web deps deps-game deps-test deps-package
.PHONY: deps-web configure-game configure-release build-game build-release build-dev build-fuzz
.PHONY: build-online-natives build-package-and-bench
.PHONY: assets bench package clean web web-dist web-deps relay relay-bench

# What each target installs: only what it needs (tools/install-deps --for GROUPS).
deps:
	@tools/install-deps
deps-game:
	@tools/install-deps --for game
deps-test:
	@tools/install-deps --for test
deps-package:
	@tools/install-deps --for package
deps-web:
	@tools/install-deps --for game,web

# One release tree (build/release) serves the game, the package and the benchmarks; the game and
# the package configure it without the tests and benchmarks (so they need no test libraries), the
# benchmarks switch them on. Switching rebuilds nothing the game is made of.
configure-game: deps-game
	cmake --preset release -DZARVO_BUILD_TESTS=OFF -DZARVO_BUILD_BENCH=OFF

configure-release: deps-test
	cmake --preset release -DZARVO_BUILD_TESTS=ON -DZARVO_BUILD_BENCH=ON

# Only what the game needs: no tests or benchmarks before the first match.
build-game: configure-game
	cmake --build --preset release -j $(JOBS) --target zarvo

build-release: configure-release
	cmake --build --preset release -j $(JOBS)

build-dev: deps-test
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

build-online-natives: deps-test
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS) --target zarvo zarvo-relay

# The fuzz targets, with clang's libFuzzer; their tests run each over its corpus for a bounded time.
build-fuzz: deps-test $(AFTER_UNIT_BUILD)
	$(BESIDE) cmake --preset fuzz
	$(BESIDE) cmake --build --preset fuzz -j $(JOBS)

# The browser build: SDL2 and its libraries for wasm (built once per machine into a cache outside
# the clone, ~/.cache/zarvo/web-deps/, linked as build/web-deps), then the game and its page in
# build/web/dist/, a folder any static web host can serve.
web-deps: deps-web
	tools/web/build-deps

web-dist: web-deps $(AFTER_UNIT_BUILD)
	$(BESIDE) cmake --preset web -DZARVO_NATIVE_BUILD=$(CURDIR)/build/$(PRESET)
	$(BESIDE) cmake --build --preset web -j $(JOBS)
	@echo "web-dist: the page is in build/web/dist/; any static web host can serve that folder"

# Serves the page on 127.0.0.1 (WEB_PORT=0 picks a free port).
web: web-dist
	node tools/web/serve.mjs build/web/dist $(WEB_PORT)

play: build-game
	build/release/src/app/zarvo $(ARGS)

# Stage by stage, the quickest first; the first stage that fails stops the run. A stage's tests
# start only once the stage before has passed, but the later stages' trees need not wait for
# that: once the unit build is done they build beside the unit tests (which mostly wait on real
# time), at a lower priority, and each build's output shows when it ends. The web libraries, on a
# machine that has none cached yet, build from the start (their configuring runs on one core).
test: deps
	$(MAKE) --no-print-directory -j 4 --output-sync=target STAGED=1 test-web

test-unit: build-dev
	ctest --preset $(PRESET) -j $(JOBS)

test-fuzz: build-fuzz $(STAGE_BEFORE_FUZZ)
	ctest --preset fuzz -j $(JOBS)

# The package, and the benchmarks built in the same release tree so that they keep compiling
# (one configuration for both; the package's files are the same as `make package` builds).
build-package-and-bench: deps-package deps-test $(AFTER_UNIT_BUILD)
	$(BESIDE) cmake --preset release -DZARVO_BUILD_TESTS=OFF -DZARVO_BUILD_BENCH=ON
	$(BESIDE) cmake --build --preset release -j $(JOBS) --target zarvo zarvo_docs bench/all

test-package: build-package-and-bench $(STAGE_BEFORE_PACKAGE)
	$(PACK_AND_CHECK)

# The browser suite runs the native relay and game too (online matches against a page).
test-web: web-dist $(WEB_NATIVES) $(STAGE_BEFORE_WEB)
	ctest --preset web -j $(JOBS)

assets: configure-game
	cmake --build --preset release -j $(JOBS) --target zarvo_assetgen
	build/release/tools/assetgen/zarvo_assetgen assets packaging/icons

# The Debian package of the release build, checked with lintian and the desktop's validators.
package: deps-package configure-game
	cmake --build --preset release -j $(JOBS) --target zarvo zarvo_docs
	$(PACK_AND_CHECK)

define PACK_AND_CHECK
rm -f build/release/zarvo_*.deb
cpack --preset release
packaging/check-package build/release/zarvo_*.deb
endef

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
