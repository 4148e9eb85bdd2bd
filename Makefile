# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Thin front door: dependencies, then CMake presets do the real work.
PRESET ?= release
BUILD  := build/$(PRESET)

.PHONY: all deps configure build game test run bench soak package clean valgrind fuzz clang-test

all: build

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake --preset $(PRESET)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

# The game alone, without the tests and benchmarks.
game: configure
	cmake --build --preset $(PRESET) --target diagora

run: game
	@if [ ! -x $(BUILD)/app/diagora ]; then \
	    echo "error: the game executable was not built ($(BUILD)/app/diagora)" >&2; exit 1; fi
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "error: no display to show the game on (DISPLAY and WAYLAND_DISPLAY are unset);" \
	         "start it from a desktop session, or try: xvfb-run make run" >&2; exit 1; fi
	$(BUILD)/app/diagora

# The window benchmarks run on a virtual X display of their own, so that start-up is
# measured on X11, where the window icon and the window's properties cost their share.
bench: build
	$(BUILD)/bench/diagora_bench
	xvfb-run -a -s "-screen 0 1400x900x24 -nolisten tcp" $(BUILD)/bench/diagora_window_bench
	$(BUILD)/bench/diagora_soak

# Puzzle > New 10,000 times in one window; fails when the resident memory grows by 1 MiB.
soak: build
	$(BUILD)/bench/diagora_soak

# The Debian package, built from debian/ by dpkg-buildpackage in a copy of the source
# tree: build/package/diagora_<version>_<arch>.deb.  It installs the package's
# Build-Depends only, not the whole list of deps.
package:
	@tools/install-deps.sh --build-depends
	packaging/build-deb.sh build/package

clean:
	rm -rf build

# The model tests under valgrind's memcheck: any error or definitely lost block fails.
valgrind: build
	valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
	    $(BUILD)/tests/model_tests --gtest_brief=1

# Every fuzz target for FUZZ_SECONDS (default 60) under ASan and UBSan, built with clang.
fuzz:
	tools/fuzz.sh $(FUZZ_SECONDS)

# Everything built with clang 14, benchmarks included, and every test run.
clang-test:
	$(MAKE) --no-print-directory test PRESET=clang
