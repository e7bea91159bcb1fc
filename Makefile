# The everyday commands. The build itself is CMake's: see CMakePresets.json.

JOBS ?= $(shell nproc)
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: all packages play test test-asan test-tsan soak tour bench tidy format check-format clean

all: build/build.ninja
	@cmake --build build -j $(JOBS)

packages:
	@tools/install-packages

build/build.ninja: | packages
	cmake --preset release

play: all
	build/bin/sunny-hospital

test: all
	ctest --test-dir build -j $(JOBS) --output-on-failure

# Every test but the real window's, the short soak's and those that take pictures through the graphics driver under
# the address and undefined-behaviour sanitizers: the soak plays its own share of seeds there (ASAN_EVERY).
test-asan: all
	cmake --preset asan
	cmake --build build/asan -j $(JOBS)
	ctest --test-dir build/asan -j $(JOBS) --output-on-failure --label-exclude "window|soak|pictures"

# The services' tests, whose networks and web run on threads of their own, under the thread sanitizer.
test-tsan: all
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# The long random play: SEEDS for each entry, and one seed in ASAN_EVERY under the sanitizers (0: none).
SEEDS ?= 100
ASAN_EVERY ?= 10
soak: all
	@if [ $(ASAN_EVERY) -gt 0 ]; then cmake --preset asan >/dev/null && cmake --build build/asan -j $(JOBS) --target autoplay; fi
	tools/soak --seeds $(SEEDS) --asan-every $(ASAN_EVERY) --jobs $(JOBS)

# The speed table, in the display there is, else on a virtual one, else with no display at all.
bench: all
	@export LP_NUM_THREADS=$(JOBS); if [ -n "$$DISPLAY" ]; then build/bin/bench; \
	elif command -v xvfb-run >/dev/null; then xvfb-run -a -s "-screen 0 1280x1600x24" build/bin/bench; \
	else SDL_VIDEODRIVER=offscreen build/bin/bench; fi

# The contact sheets of every level and screen, with an index.
tour: all
	tools/tour build build/tour $(JOBS)

# clang-tidy over src/, tools/ and tests/ from the compile database, with the checks of .clang-tidy. It prints only
# what it finds; the whole log of the last run is build/tidy.log.
tidy: all
	@run-clang-tidy -p build -j $(JOBS) -quiet '$(CURDIR)/(src|tools|tests)/' >build/tidy.log 2>&1 || \
		{ sed 's/\x1b\[[0-9;]*m//g' build/tidy.log | grep -v -e '^clang-tidy' -e 'warnings generated\.$$'; \
		  echo "make tidy: see build/tidy.log"; exit 1; }
	@echo "clang-tidy: nothing found"

format: packages
	@clang-format -i $(wildcard $(SOURCES))

check-format: packages
	@clang-format --dry-run --Werror $(wildcard $(SOURCES))

clean:
	rm -rf build
