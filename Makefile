# Thin driver over CMake. `make test SANITIZE=1` builds with ASan and UBSan in a separate tree.
BUILD_TYPE ?= RelWithDebInfo
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
CMAKE_FLAGS += -DDKP_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
else
BUILD_DIR ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
endif
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build test run bench install package clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Only what it runs: the tests and benchmarks are built by `make test` and `make bench`.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target drawkeep make_sample_lottery
	@./scripts/run-sample.sh $(BUILD_DIR)

bench: build
	@./scripts/run-bench.sh $(BUILD_DIR)

install: build
	@cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix $(PREFIX))

# A Debian package from an optimised tree of its own, without tests or benchmarks.
package: deps
	@cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DDKP_BUILD_TESTS=OFF \
		-DDKP_BUILD_BENCH=OFF > /dev/null
	@cmake --build build-package -j $(JOBS)
	@cd build-package && cpack > /dev/null 2>&1 && ls "$$PWD"/drawkeep_*.deb

clean:
	@rm -rf build build-sanitize build-package
