# The commands of the README: `make run` builds and starts the program, `make test` builds and runs
# every test, `make bench` builds and runs the benchmarks. All install what they need first.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: all deps configure build sanitize-build run test format-check format bench fuzz clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-build: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBEAM_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/beam_window/app/beam-pattern

# The formatting, a minute of fuzzing in all, then every test in both builds.
test: build sanitize-build
	@$(MAKE) --no-print-directory format-check
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	@UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
		ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# Every C++ file of the project as the committed .clang-format lays it out; `make format` rewrites them so.
CXX_FILES = $(shell git ls-files '*.cpp' '*.h')
format-check: deps
	@clang-format --dry-run --Werror $(CXX_FILES)
	@echo "format: $(words $(CXX_FILES)) files as .clang-format lays them out"

format: deps
	@clang-format -i $(CXX_FILES)

# The fuzz targets, built with clang in their own folder; each runs for FUZZ_SECONDS, seeded from the
# generated pictures and the malformed-file table. A crash leaves its input in $(FUZZ_DIR).
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS := metafile_fuzzer picture_fuzzer
fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DBUILD_TESTING=OFF -DBEAM_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZERS)
	@mkdir -p $(FUZZ_DIR)/seeds $(addprefix $(FUZZ_DIR)/corpus-,$(FUZZERS))
	@cp assets/*.wmf assets/*.bmp tests/pictures/malformed/*.wmf $(FUZZ_DIR)/seeds/
	@for fuzzer in $(FUZZERS); do \
		echo "fuzz: $$fuzzer for $(FUZZ_SECONDS) s"; \
		log=$(FUZZ_DIR)/$$fuzzer.log; \
		if ! $(FUZZ_DIR)/fuzz/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
			-artifact_prefix=$(FUZZ_DIR)/$$fuzzer- $(FUZZ_DIR)/corpus-$$fuzzer $(FUZZ_DIR)/seeds >$$log 2>&1; \
		then tail -n 60 $$log; exit 1; fi; \
		grep -E '^Done' $$log; \
	done

# Timings on Qt's offscreen platform, their repetitions interleaved at random so that a spell of noise on the
# shared machine falls on all of them alike; then, each under a private X server, the latency of a click and of
# an exposure until their pixels are on the screen, and the program's peak memory.
bench: build
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/beam_bench --benchmark_repetitions=9 \
		--benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
	@$(BUILD_DIR)/bench/x11/beam_latency $(BUILD_DIR)/beam_window/app/beam-pattern
	@bench/peak-memory $(BUILD_DIR)/beam_window/app/beam-pattern $(BUILD_DIR)/bench/x11/wait_for_diagram

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
