# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Entry points for people and CI. Each target installs what it is missing first.
JOBS ?= 2
FUZZ_SECONDS ?= 120

.PHONY: test run sanitize fuzz bench bench-startup bench-startup-windows screenshot dist package package-test format \
	format-check tidy standard-build windows windows-test web web-run web-test bench-web

test:
	scripts/install-deps.sh build
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

run:
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
		echo "make run: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)."; exit 1; fi
	scripts/install-deps.sh build
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target qelvaran
	./build/default/desktop/app/qelvaran

# The standard path a distribution takes: CMake's default generator (Make), no tests.
standard-build:
	scripts/install-deps.sh build
	rm -rf build/standard
	cmake -S . -B build/standard -DBUILD_TESTING=OFF
	cmake --build build/standard -j $(JOBS)

# The page: the engine as WebAssembly, built with Debian's emscripten, behind a static site in
# build/web/site that works offline once visited.
web:
	scripts/install-deps.sh web
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target qelvaran_engine qelvaran_page_engine
	scripts/build-site.sh build/web

# The site served on this machine only, at the address it prints.
WEB_PORT ?= 4173
web-run: web
	cd web && QELVARAN_ENGINE_DIR=$(CURDIR)/build/web/api QELVARAN_SITE_DIR=$(CURDIR)/build/web/site \
		npx vite preview --host 127.0.0.1 --port $(WEB_PORT) --strictPort

# The engine's suites under Node, the same answers as the native build's byte for byte (every
# date, and random calls with the seed printed), then
# the page in Chromium on a phone's screen and a desktop's.
web-test:
	scripts/install-deps.sh web
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target all engine_dump
	ctest --preset web -j $(JOBS)
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target engine_dump engine_replay
	scripts/compare-web-build.sh build/release build/web
	scripts/build-site.sh build/web
	JOBS=$(JOBS) scripts/test-site.sh build/web

bench-web:
	scripts/install-deps.sh web
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target qelvaran_engine qelvaran_page_engine engine_bench
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target engine_bench
	scripts/bench-web.sh build/release build/web
	scripts/build-site.sh build/web
	cd web && QELVARAN_SITE_DIR=$(CURDIR)/build/web/site node bench/page-bench.js

sanitize:
	scripts/install-deps.sh build
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Both fuzz targets for FUZZ_SECONDS each: the engine's rules, and the C surface's answers. A probe
# first shows that undefined behaviour fails the run.
fuzz:
	scripts/install-deps.sh ci
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@if ./build/fuzz/core/fuzz/sanitizer_probe 2>build/fuzz/sanitizer_probe.log; then \
		echo "make fuzz: undefined behaviour does not stop the fuzz targets"; exit 1; fi
	grep -q 'runtime error: signed integer overflow' build/fuzz/sanitizer_probe.log
	mkdir -p build/fuzz/corpus build/fuzz/c_surface_corpus
	./build/fuzz/core/fuzz/reading_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=64 \
		-print_final_stats=1 build/fuzz/corpus core/fuzz/corpus
	./build/fuzz/api/fuzz/c_surface_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=256 \
		-print_final_stats=1 build/fuzz/c_surface_corpus api/fuzz/corpus

bench:
	scripts/install-deps.sh build
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target reading_bench window_bench memory_bench
	./build/release/core/bench/reading_bench
	./build/release/desktop/window/bench/window_bench
	./build/release/desktop/window/bench/memory_bench

STARTUP_RUNS ?= 21
bench-startup:
	scripts/install-deps.sh bench
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target qelvaran startup_bench \
		reference_introduction reference_window
	scripts/bench-startup.sh build/release $(STARTUP_RUNS)

# The same for the Windows build, run in Wine against bare references built like it.
WINDOWS_STARTUP_RUNS ?= 11
bench-startup-windows: windows
	scripts/install-deps.sh bench
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target startup_bench
	cmake --build --preset windows -j $(JOBS) --target reference_introduction reference_window
	scripts/bench-startup.sh build/release $(WINDOWS_STARTUP_RUNS) build/windows

screenshot:
	scripts/install-deps.sh screenshot
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target qelvaran
	scripts/screenshot.sh build/default/desktop/app/qelvaran docs/window.png docs/context-menu.png

# The release tarball of HEAD, and the Debian packages built from it as a distribution builds
# them (with their tests; DEB_BUILD_OPTIONS=nocheck leaves them out).
dist:
	scripts/make-dist.sh build/dist

package:
	scripts/install-deps.sh build
	JOBS=$(JOBS) scripts/debian-package.sh build/package

# The packages built as above with their tests, then checked: dependencies and contents,
# lintian, hardening, the program from the package's own files, and a second build that gives
# the same bytes. Apart from `make test`, which would otherwise build the program three times.
package-test:
	scripts/install-deps.sh build
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset package -j $(JOBS)

# Windows: Qt for Windows built once from Debian's source (kept in ~/.cache/qelvaran), then the
# program, its installer and zip (build/windows/qelvaran-VERSION-win64.exe and .zip), and the
# suite under Wine.
# A Qt built anew (another key) is another toolchain: the build folder is then configured
# afresh, since CMake keeps the toolchain it first met.
windows:
	scripts/install-deps.sh windows
	QELVARAN_WINDOWS_QT=$$(JOBS=$(JOBS) scripts/build-windows-qt.sh) && export QELVARAN_WINDOWS_QT && \
		fresh= && { [ "$$(cat build/windows/qt-prefix 2>/dev/null)" = "$$QELVARAN_WINDOWS_QT" ] || \
			fresh=--fresh; } && \
		cmake --preset windows $$fresh && echo "$$QELVARAN_WINDOWS_QT" >build/windows/qt-prefix
	cmake --build --preset windows -j $(JOBS)
	cd build/windows && cpack

# The tests' Wine user has a home of its own, where Wine links its Pictures folder. Debian keeps
# wine64 in /usr/lib/wine; the windows presets put that folder on PATH.
# One Wine server serves the whole suite and stays a minute after its last client, so that no
# test meets a server on its way out (runs failed with "recvmsg: Connection reset by peer"). It
# needs the prefix's folder to exist; wineboot then fills it.
WINE_ENV = HOME=$(CURDIR)/build/windows/home WINEPREFIX=$(CURDIR)/build/windows/wine \
	WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" PATH=/usr/lib/wine:$$PATH
windows-test: windows
	mkdir -p build/windows/home build/windows/wine
	$(WINE_ENV) wineserver -p60 2>/dev/null || true
	$(WINE_ENV) wineboot --init
	ctest --preset windows -j $(JOBS)

SOURCES = git ls-files '*.cpp' '*.h'

format:
	$(SOURCES) | xargs clang-format -i

format-check:
	scripts/install-deps.sh ci
	$(SOURCES) | xargs clang-format --dry-run --Werror

# Static analysis with the checks of .clang-tidy, on the default build's compile commands (the
# window tests include code that the build generates, so the build comes first; the benchmarks
# are built here too, so that CI compiles them). Clang cannot read GCC's precompiled headers:
# its commands go without them, and every file includes what it uses anyway. The fuzz targets
# are built by clang alone, in its own preset; the Windows console companion by the cross build
# alone, whose Windows headers are not here.
tidy:
	scripts/install-deps.sh ci
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target all benchmarks
	mkdir -p build/tidy
	sed -E 's# -Winvalid-pch -include [^ "]*/cmake_pch\.hxx##g' build/default/compile_commands.json \
		>build/tidy/compile_commands.json
	git ls-files '*.cpp' ':!core/fuzz' ':!api/fuzz' ':!desktop/app/windows/*.cpp' | \
		xargs -P $(JOBS) -n 4 clang-tidy -p build/tidy --quiet
