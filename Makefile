# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a new user needs: `make run` and `make test`.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
# Tests at once: the end-to-end scenarios mostly wait for the program's timers and windows,
# so even a machine of few cores runs six of them.
TEST_JOBS := $(shell n=$(JOBS); echo $$(( n < 6 ? 6 : n )))
# CI builds with warnings as errors: make test WERROR=ON
WERROR ?= OFF
# The benchmarks are built only for make bench.
BENCHMARKS ?= OFF

.PHONY: run test test-asan fuzz build configure deps bench package pictures translations windows test-windows clean

# Only the program, so that the first run does not wait for the tests and benchmarks.
run: configure
	cmake --build $(BUILD_DIR) --target lottery-generator -j $(JOBS)
	./$(BUILD_DIR)/lottery-generator

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(TEST_JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DLOTTERY_WERROR=$(WERROR) \
		-DLOTTERY_BUILD_BENCHMARKS=$(BENCHMARKS)

# The whole suite once more, built with clang (so that the tests run with both compilers),
# AddressSanitizer and UndefinedBehaviorSanitizer in its own build folder; any fault they
# find stops the test that met it. Each scenario runs once, on its first desktop: its other
# desktops and the tables of screens and desktops (CTest label configuration) run the same
# code and run in the first suite only. --fresh: a folder configured for another compiler
# would otherwise lose the other settings with its cache.
ASAN_DIR := build-asan
test-asan:
	./scripts/install-deps.sh clang
	cmake --fresh -S . -B $(ASAN_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DLOTTERY_SANITIZE=ON -DLOTTERY_WERROR=$(WERROR)
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=halt_on_error=1:abort_on_error=1 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(TEST_JOBS) -LE configuration

# Every libFuzzer target for FUZZ_SECONDS each, from its seed corpus in fuzz/corpus, built
# with clang in its own build folder; a fault that a fuzzer finds fails the run.
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	./scripts/install-deps.sh clang
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOTTERY_FUZZ=ON \
		-DBUILD_TESTING=OFF -DLOTTERY_WERROR=$(WERROR)
	cmake --build $(FUZZ_DIR) --target fuzzers -j $(JOBS)
	./fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

deps:
	./scripts/install-deps.sh

bench:
	$(MAKE) build BENCHMARKS=ON
	./bench/run.sh $(BUILD_DIR)

# A Debian package of the program, build/lottery-generator_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# The Windows program, cross-built with MinGW-w64 against a Qt for Windows that is built
# once and cached outside the clone (windows/build-qt.sh):
# dist/lottery-generator-<version>-win64-setup.exe and dist/lottery-generator-<version>-win64.zip.
WINDOWS_DIR := build-windows
DIST_DIR := dist
# windows_packages BUILD_DIR: the installer and the zip of that build, copied into dist/.
define windows_packages
	rm -f $(1)/lottery-generator-*-win64*.*
	cd $(1) && cpack
	mkdir -p $(DIST_DIR)
	cp $(1)/lottery-generator-*-win64-setup.exe $(1)/lottery-generator-*-win64.zip $(DIST_DIR)/
endef
windows:
	./scripts/install-deps.sh windows
	./windows/configure.sh $(WINDOWS_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DLOTTERY_WERROR=$(WERROR)
	cmake --build $(WINDOWS_DIR) -j $(JOBS)
	$(call windows_packages,$(WINDOWS_DIR))

# The program and its unit tests cross-built once, the installer and the zip made from that
# build as make windows makes them, then the unit tests run under Wine (offscreen), and the
# installer and the zip tested under Wine in an Xvfb of their own.
WINDOWS_TEST_DIR := build-windows-tests
test-windows: deps
	./scripts/install-deps.sh windows
	./windows/configure.sh $(WINDOWS_TEST_DIR) -DCMAKE_BUILD_TYPE=Release -DLOTTERY_WERROR=$(WERROR) \
		-DLOTTERY_WINDOWS_DIST=$(CURDIR)/$(DIST_DIR)
	cmake --build $(WINDOWS_TEST_DIR) -j $(JOBS)
	$(call windows_packages,$(WINDOWS_TEST_DIR))
	cd $(WINDOWS_TEST_DIR) && ctest --output-on-failure -j $(TEST_JOBS)

# Redraws the committed pictures in pictures/png from their drawing program; the build makes
# what the program embeds from them.
pictures: build
	./$(BUILD_DIR)/pictures/draw-pictures pictures

# Brings the English translation up to date with the program's texts (lupdate); the new
# texts are then translated in translations/lottery-generator_en.ts.
translations: deps
	./translations/update.sh

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(WINDOWS_DIR) $(WINDOWS_TEST_DIR) $(DIST_DIR)
