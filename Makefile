# The everyday commands. The build itself is CMake's: see CMakePresets.json.

JOBS ?= $(shell nproc)
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: all packages play test test-asan test-tsan format check-format clean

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

test-asan: all
	cmake --preset asan
	cmake --build build/asan -j $(JOBS)
	ctest --test-dir build/asan -j $(JOBS) --output-on-failure --label-exclude window

# The services' tests, whose networks and web run on threads of their own, under the thread sanitizer.
test-tsan: all
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

format: packages
	@clang-format -i $(wildcard $(SOURCES))

check-format: packages
	@clang-format --dry-run --Werror $(wildcard $(SOURCES))

clean:
	rm -rf build
