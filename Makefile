# One-command entry points; every target works from a fresh clone.
BUILD := build
JOBS  := $(shell nproc 2>/dev/null || echo 2)
# CMake's own make runs beneath ours; spare the log its directory lines.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test bench install package fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

# Build type: the project's default (RelWithDebInfo).
configure: deps
	cmake -S . -B $(BUILD)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	cd data && $(abspath $(BUILD))/talvero

# Unit tests use Qt's offscreen platform; the end-to-end test starts its own X server.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

bench: build
	@set -e; for b in $(BUILD)/bench/*_bench; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; "$$b"; done
	bash scripts/measure.sh $(BUILD)

# Into /usr/local unless PREFIX says otherwise; `sudo make install` from a plain checkout works.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A Debian package (talvero_<version>_<arch>.deb in the build folder) for `apt install ./talvero_*.deb`.
package: build
	cd $(BUILD) && cpack -G DEB

# Each fuzz target for ten minutes (CI runs them a minute each); see fuzz/README.md.
fuzz: deps
	bash scripts/fuzz.sh 600

clean:
	rm -rf $(BUILD) build-fuzz
