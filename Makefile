# The two commands of a fresh machine: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
PACKAGES   := g++ cmake make pkg-config libncurses-dev libsdl2-dev libgtest-dev libbenchmark-dev tmux
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# The fuzz targets (tests/fuzz) need clang and its libFuzzer; FUZZ=0 leaves them out.
FUZZ         ?= 1
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
ifneq ($(FUZZ),0)
PACKAGES += clang libclang-rt-14-dev
endif

.PHONY: all deps build run test test-normal test-asan test-fuzz fuzz bench check-data clean

all: build

# Installs the Debian packages that are missing (only those).
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

$(BUILD)/Makefile:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/velmora --data data

test: deps test-normal test-asan test-fuzz

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS, in a clang build of its own; `make test` gives each 10 s.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	bash tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

test-fuzz:
	@if command -v clang++ >/dev/null; then $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=10; \
	else echo "clang++ is missing: the fuzz targets were skipped"; fi

check-data: build
	./$(BUILD)/tools/check_data data

bench: build
	for b in $(BUILD)/bench/*_bench; do $$b --benchmark_repetitions=9 --benchmark_report_aggregates_only=true; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
