# The two commands a new user needs: `make run` and `make test`.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
# CI builds with warnings as errors: make test WERROR=ON
WERROR ?= OFF

.PHONY: run test build deps bench package pictures clean

run: build
	./$(BUILD_DIR)/lottery-generator

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DLOTTERY_WERROR=$(WERROR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	./scripts/install-deps.sh

bench: build
	./bench/run.sh $(BUILD_DIR)

# A Debian package of the program, build/lottery-generator_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Redraws the committed pictures in pictures/png from their drawing program.
pictures: build
	./$(BUILD_DIR)/pictures/draw-pictures pictures/png

clean:
	rm -rf $(BUILD_DIR)
