# Set-up and checks. `make test` is what CI runs.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 15
CMAKE_FLAGS ?=

.PHONY: deps configure build run test asan fuzz clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DKINEMA_WERROR=ON -DKINEMA_SANITIZE=OFF \
	  -DKINEMA_FUZZ=OFF $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds everything and runs the main program (there is none yet).
run: build
	@echo "There is no program to run yet; 'make test' builds and checks the libraries."

# The libraries' and evalbox's tests under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKINEMA_WERROR=ON \
	  -DKINEMA_SANITIZE=ON -DKINEMA_FUZZ=OFF >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@scripts/run-tests.sh $(SAN_BUILD) $(JOBS)

# The libFuzzer targets, built with clang under the sanitizers and run side by side, each
# for FUZZ_SECONDS from its seed corpus; a finding stops that run and fails it. Each run's
# progress goes to a log, and what it finds to a file, in the fuzz build folder.
FUZZ_TARGETS = evalbox_request project_reader text_font_tables box_reader picture_load psd_read
FUZZ_SEEDS_evalbox_request = fuzz/seeds/evalbox_request
FUZZ_SEEDS_project_reader = model/tests/fixtures
FUZZ_SEEDS_text_font_tables = fuzz/seeds/text_font_tables
FUZZ_SEEDS_box_reader = fuzz/seeds/box_reader
FUZZ_SEEDS_picture_load = fuzz/seeds/picture_load
FUZZ_SEEDS_psd_read = fuzz/seeds/psd_read
FUZZ_ARGS_project_reader = -timeout=10
FUZZ_ARGS_text_font_tables = -timeout=10
FUZZ_ARGS_box_reader = -timeout=10
FUZZ_ARGS_picture_load = -timeout=10
FUZZ_ARGS_psd_read = -timeout=10 -malloc_limit_mb=2048 -rss_limit_mb=2048

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKINEMA_WERROR=ON \
	  -DKINEMA_SANITIZE=ON -DKINEMA_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addsuffix _fuzz,$(FUZZ_TARGETS))
	@$(MAKE) --no-print-directory -j $(words $(FUZZ_TARGETS)) $(addprefix fuzz-run-,$(FUZZ_TARGETS))

fuzz-run-%:
	@mkdir -p $(FUZZ_BUILD)/corpus/$*
	@scripts/run-fuzz.sh $(FUZZ_BUILD)/fuzz/$*_fuzz $(FUZZ_BUILD)/$*.log -max_total_time=$(FUZZ_SECONDS) \
	  -artifact_prefix=$(FUZZ_BUILD)/$*- $(FUZZ_ARGS_$*) $(FUZZ_BUILD)/corpus/$* $(FUZZ_SEEDS_$*)

# Installs, builds and runs every test; ends with ctest's summary.
test: asan build fuzz
	@scripts/run-tests.sh $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
