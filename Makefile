# The two commands: `make run` and `make test`. `make bench` prints the benchmark
# table; `make fuzz` runs the saved-file fuzzer.
BUILD ?= build
GAME := $(BUILD)/game
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench fuzz clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(GAME) && ./tessolo

test: build
	@bash scripts/run-tests $(BUILD)

bench: build
	@bash scripts/run-bench $(BUILD)

# The saved-file reader under libFuzzer: make fuzz SECONDS=600
SECONDS ?= 600
fuzz: build
	@bash scripts/run-fuzz $(BUILD) $(SECONDS)

clean:
	rm -rf $(BUILD)
