# Set-up and checks. `make test` is what CI runs.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-asan
CMAKE_FLAGS ?=

.PHONY: deps configure build run test asan clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DKINEMA_WERROR=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds everything and runs the main program (there is none yet).
run: build
	@echo "There is no program to run yet; 'make test' builds and checks the libraries."

# The pure-code libraries' tests under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKINEMA_WERROR=ON \
	  -DKINEMA_SANITIZE=ON -DKINEMA_PURE_ONLY=ON >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@ctest --test-dir $(SAN_BUILD) -L pure -j $(JOBS) --output-on-failure

# Installs, builds and runs every test; ends with ctest's summary.
test: asan build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
