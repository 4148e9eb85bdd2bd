# Thin front door: dependencies, then CMake presets do the real work.
PRESET ?= release
BUILD  := build/$(PRESET)

.PHONY: all deps configure build game test run bench package clean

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

# The Debian package, $(BUILD)/diagora_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf build
