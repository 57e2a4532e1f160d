# Set-up and checks. `make test` is what CI runs.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-asan
FUZZ_SECONDS ?= 15
CMAKE_FLAGS ?=
NINJA_FLAGS ?= --quiet -k 0

# ccache finds what another checkout of the same sources compiled.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= true

.PHONY: deps build run test asan fuzz clean normal-build normal-tests san-configure san-build san-tests fuzz-runs

deps:
	@scripts/install-deps.sh

build: deps
	@$(MAKE) --no-print-directory normal-build

# The normal build: -O2 without debug information (g++ 12 warns falsely at -O3, and
# warnings are errors here).
normal-build:
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
	  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DKINEMA_WERROR=ON -DKINEMA_SANITIZE=OFF -DKINEMA_FUZZ=OFF \
	  $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) -- $(NINJA_FLAGS)

normal-tests: normal-build
	@scripts/run-tests.sh $(BUILD) $(JOBS)

# Builds everything and starts the editor; without a desktop, on a virtual X display with a
# screenshot of its first window.
run: build
	@scripts/run-program.sh $(BUILD)

# One clang build under AddressSanitizer and UndefinedBehaviorSanitizer serves both the
# sanitized tests and the libFuzzer targets. Its debug information is the line tables that
# the sanitizers' reports name files and lines from (SAN_DEBUG=-g for a debugger's); lld
# links its large programs in a fraction of the default linker's time.
SAN_DEBUG ?= -gline-tables-only
san-configure:
	@CC=clang CXX=clang++ cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_FLAGS_DEBUG="$(SAN_DEBUG)" -DCMAKE_CXX_FLAGS_DEBUG="$(SAN_DEBUG)" \
	  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DKINEMA_WERROR=ON -DKINEMA_SANITIZE=ON -DKINEMA_FUZZ=ON >/dev/null

san-build: san-configure
	@cmake --build $(SAN_BUILD) -j $(JOBS) -- $(NINJA_FLAGS)

# The libraries' and evalbox's tests under the sanitizers (the tests that need evalbox's
# own allocator and sandbox run in the normal build only).
san-tests: san-build
	@scripts/run-tests.sh $(SAN_BUILD) $(JOBS)

asan: deps
	@$(MAKE) --no-print-directory san-tests

# The libFuzzer targets of the sanitized build, run side by side, each for FUZZ_SECONDS from
# its seed corpus; a finding stops that run and fails it. Each run's progress goes to a log,
# and what it finds to a file, in $(SAN_BUILD)/fuzz-runs.
FUZZ_TARGETS = evalbox_request project_reader text_font_tables box_reader picture_load psd_read helper_answer simple_expression media_probe cube_lut icc_profile package_read update_answer journal_read lottie_read settings_files bridge_message mcp_message
FUZZ_RUNS = $(SAN_BUILD)/fuzz-runs
FUZZ_SEEDS_evalbox_request = fuzz/seeds/evalbox_request
FUZZ_SEEDS_project_reader = model/tests/fixtures
FUZZ_SEEDS_text_font_tables = fuzz/seeds/text_font_tables
FUZZ_SEEDS_box_reader = fuzz/seeds/box_reader
FUZZ_SEEDS_picture_load = fuzz/seeds/picture_load
FUZZ_SEEDS_psd_read = fuzz/seeds/psd_read
FUZZ_SEEDS_helper_answer = fuzz/seeds/helper_answer
FUZZ_SEEDS_simple_expression = fuzz/seeds/simple_expression
FUZZ_SEEDS_media_probe = fuzz/seeds/media_probe
FUZZ_SEEDS_cube_lut = fuzz/seeds/cube_lut
FUZZ_SEEDS_icc_profile = fuzz/seeds/icc_profile
FUZZ_SEEDS_package_read = fuzz/seeds/package_read
FUZZ_SEEDS_update_answer = fuzz/seeds/update_answer
FUZZ_SEEDS_journal_read = fuzz/seeds/journal_read
FUZZ_SEEDS_lottie_read = fuzz/seeds/lottie_read
FUZZ_SEEDS_settings_files = fuzz/seeds/settings_files
FUZZ_SEEDS_bridge_message = fuzz/seeds/bridge_message
FUZZ_SEEDS_mcp_message = fuzz/seeds/mcp_message
FUZZ_ARGS_project_reader = -timeout=10
FUZZ_ARGS_text_font_tables = -timeout=10
FUZZ_ARGS_box_reader = -timeout=10
FUZZ_ARGS_picture_load = -timeout=10
FUZZ_ARGS_psd_read = -timeout=10 -malloc_limit_mb=2048 -rss_limit_mb=2048
FUZZ_ARGS_helper_answer = -timeout=10 -malloc_limit_mb=2048 -rss_limit_mb=2048
FUZZ_ARGS_simple_expression = -timeout=10
FUZZ_ARGS_media_probe = -timeout=10 -malloc_limit_mb=2048 -rss_limit_mb=2048
FUZZ_ARGS_cube_lut = -timeout=10
FUZZ_ARGS_icc_profile = -timeout=10 -malloc_limit_mb=2048 -rss_limit_mb=2048
FUZZ_ARGS_package_read = -timeout=10 -malloc_limit_mb=2048 -rss_limit_mb=2048
FUZZ_ARGS_update_answer = -timeout=10
FUZZ_ARGS_journal_read = -timeout=10 -malloc_limit_mb=2048 -rss_limit_mb=2048
FUZZ_ARGS_lottie_read = -timeout=10 -malloc_limit_mb=2048 -rss_limit_mb=2048
FUZZ_ARGS_settings_files = -timeout=10
FUZZ_ARGS_bridge_message = -timeout=10
FUZZ_ARGS_mcp_message = -timeout=10

# Builds only the fuzz targets, so that a broken test elsewhere does not stop the runs.
fuzz-runs: san-configure
	@cmake --build $(SAN_BUILD) -j $(JOBS) --target $(addsuffix _fuzz,$(FUZZ_TARGETS)) -- $(NINJA_FLAGS)
	@$(MAKE) --no-print-directory -j $(words $(FUZZ_TARGETS)) $(addprefix fuzz-run-,$(FUZZ_TARGETS))

fuzz: deps
	@$(MAKE) --no-print-directory fuzz-runs

fuzz-run-%:
	@mkdir -p $(FUZZ_RUNS)/corpus/$*
	@scripts/run-fuzz.sh $(SAN_BUILD)/fuzz/$*_fuzz $(FUZZ_RUNS)/$*.log -max_total_time=$(FUZZ_SECONDS) \
	  -artifact_prefix=$(FUZZ_RUNS)/$*- $(FUZZ_ARGS_$*) $(FUZZ_RUNS)/corpus/$* $(FUZZ_SEEDS_$*)

# Installs, builds and runs every stage, each even when one before it failed; ends with
# each stage's result and fails when any failed.
test: deps
	@scripts/run-stages.sh \
	  "sanitized build and tests" "$(MAKE) --no-print-directory san-tests" \
	  "fuzz runs" "$(MAKE) --no-print-directory fuzz-runs" \
	  "normal build and tests" "$(MAKE) --no-print-directory normal-tests"

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-fuzz
