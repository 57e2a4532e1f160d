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

# The libFuzzer targets, built with clang under the sanitizers and each run for
# FUZZ_SECONDS from its seed corpus; a finding stops the run and fails it. Each run's
# progress goes to a log in the fuzz build folder.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKINEMA_WERROR=ON \
	  -DKINEMA_SANITIZE=ON -DKINEMA_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target evalbox_request_fuzz project_reader_fuzz text_font_tables_fuzz \
	  box_reader_fuzz picture_load_fuzz psd_read_fuzz
	@mkdir -p $(FUZZ_BUILD)/corpus/evalbox_request $(FUZZ_BUILD)/corpus/project_reader $(FUZZ_BUILD)/corpus/text_font_tables \
	  $(FUZZ_BUILD)/corpus/box_reader $(FUZZ_BUILD)/corpus/picture_load $(FUZZ_BUILD)/corpus/psd_read
	@scripts/run-fuzz.sh $(FUZZ_BUILD)/fuzz/evalbox_request_fuzz $(FUZZ_BUILD)/evalbox_request.log \
	  -max_total_time=$(FUZZ_SECONDS) $(FUZZ_BUILD)/corpus/evalbox_request fuzz/seeds/evalbox_request
	@scripts/run-fuzz.sh $(FUZZ_BUILD)/fuzz/project_reader_fuzz $(FUZZ_BUILD)/project_reader.log \
	  -max_total_time=$(FUZZ_SECONDS) -timeout=10 $(FUZZ_BUILD)/corpus/project_reader model/tests/fixtures
	@scripts/run-fuzz.sh $(FUZZ_BUILD)/fuzz/text_font_tables_fuzz $(FUZZ_BUILD)/text_font_tables.log \
	  -max_total_time=$(FUZZ_SECONDS) -timeout=10 $(FUZZ_BUILD)/corpus/text_font_tables fuzz/seeds/text_font_tables
	@scripts/run-fuzz.sh $(FUZZ_BUILD)/fuzz/box_reader_fuzz $(FUZZ_BUILD)/box_reader.log \
	  -max_total_time=$(FUZZ_SECONDS) -timeout=10 $(FUZZ_BUILD)/corpus/box_reader fuzz/seeds/box_reader
	@scripts/run-fuzz.sh $(FUZZ_BUILD)/fuzz/picture_load_fuzz $(FUZZ_BUILD)/picture_load.log \
	  -max_total_time=$(FUZZ_SECONDS) -timeout=10 $(FUZZ_BUILD)/corpus/picture_load fuzz/seeds/picture_load
	@scripts/run-fuzz.sh $(FUZZ_BUILD)/fuzz/psd_read_fuzz $(FUZZ_BUILD)/psd_read.log \
	  -max_total_time=$(FUZZ_SECONDS) -timeout=10 -malloc_limit_mb=2048 -rss_limit_mb=2048 \
	  $(FUZZ_BUILD)/corpus/psd_read fuzz/seeds/psd_read

# Installs, builds and runs every test; ends with ctest's summary.
test: asan build fuzz
	@scripts/run-tests.sh $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
