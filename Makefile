# One-command entry points; every target works from a fresh clone.
BUILD := build
JOBS  := $(shell nproc 2>/dev/null || echo 2)
# CMake's own make runs beneath ours; spare the log its directory lines.
MAKEFLAGS += --no-print-directory

.PHONY: all deps deps-run configure configure-run build build-run build-installed run test bench install package fuzz translations clean

# A fresh build folder leaves the tests and benchmarks out; one that `make test` set up keeps them.
CONFIGURE_AS_IS = cmake -S . -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF)

# Builds whatever the folder is set up for, and touches nothing outside the tree.
all:
	$(CONFIGURE_AS_IS)
	cmake --build $(BUILD) -j$(JOBS)

# The Debian packages: for building and running the program only, or with the test tools as well.
deps-run:
	@bash scripts/install-deps.sh run
deps:
	@bash scripts/install-deps.sh test

configure-run: deps-run
	$(CONFIGURE_AS_IS)

# The program and its two audio modules, nothing else.
build-run: configure-run
	cmake --build $(BUILD) -j$(JOBS) --target talvero talvero_audio talvero_music

run: build-run
	cd data && $(abspath $(BUILD))/talvero

# Build type: the project's default (RelWithDebInfo). Turns the tests on in a folder `make run` made.
configure: deps
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Unit tests use Qt's offscreen platform; the end-to-end test starts its own X server.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

bench: build
	@set -e; for b in $(BUILD)/bench/*_bench; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; "$$b"; done
	bash scripts/measure.sh $(BUILD)

# Whatever the folder is set up for: the program with its manual page and package history, and
# the tests when `make test` turned them on.
build-installed: configure-run
	cmake --build $(BUILD) -j$(JOBS)

# Into /usr/local unless PREFIX says otherwise, from the tree `make` built: `make`, then
# `sudo make install`. Nothing is built here, so root leaves nothing of its own in the tree.
PREFIX ?= /usr/local
BUILT_FOR_INSTALL = $(BUILD)/talvero $(BUILD)/desktop/talvero.6.gz $(BUILD)/desktop/changelog.Debian.gz
install:
	@for f in $(BUILT_FOR_INSTALL); do [ -e "$$f" ] || { \
	  echo "make install: $$f is not built; run make first (as yourself), then sudo make install" >&2; exit 1; }; done
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A Debian package (talvero_<version>_<arch>.deb in the build folder) for `apt install ./talvero_*.deb`.
package: build-installed
	cd $(BUILD) && cpack -G DEB

# The translation files (translations/*.ts) refreshed from the sources by lupdate: new texts come
# in unfinished for the translators, texts gone from the sources leave.
translations: configure-run
	cmake --build $(BUILD) --target update_translations

# Each fuzz target for ten minutes (CI runs them a minute each); see fuzz/README.md.
fuzz: deps
	bash scripts/fuzz.sh 600

# The build folders of the sanitizers and the fuzzers too.
clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz
