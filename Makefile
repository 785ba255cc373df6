# The two commands: `make run` and `make test`. `make bench` prints the benchmark
# table; `make fuzz` runs the saved-file fuzzer; `make package` builds the
# Debian package; `make install` and `make uninstall` (PREFIX=...) put the game
# on this machine and take it off again.
BUILD ?= build
GAME := $(BUILD)/game
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench fuzz package install uninstall clean

# The packages each command needs (scripts/install-deps): playing alone for
# `make run` and `make install`; each of the others adds its own tools. The
# groups reach `deps` through the targets that need it.
DEPS = play
test: DEPS = test
bench: DEPS = bench
fuzz: DEPS = fuzz
package: DEPS = package

deps:
	@bash scripts/install-deps $(DEPS)

configure: deps
	@cmake -S . -B "$(BUILD)" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build "$(BUILD)" -j $(JOBS)

# Only the program and its game folder, so the window opens without waiting
# for the tests; `make test` builds the rest.
run: configure
	@cmake --build "$(BUILD)" -j $(JOBS) --target tessolo game_assets
	cd "$(GAME)" && ./tessolo

test: build
	@bash scripts/run-tests "$(BUILD)"

bench: build
	@bash scripts/run-bench "$(BUILD)"

# The saved-file reader under libFuzzer: make fuzz SECONDS=600
SECONDS ?= 600
fuzz: build
	@bash scripts/run-fuzz "$(BUILD)" $(SECONDS)

# The Debian package, in $(BUILD): apt install ./$(BUILD)/tessolo_*.deb
# Only what the package holds is built, never the tests.
package: configure
	@cmake --build "$(BUILD)" -j $(JOBS) --target installed_game
	@cpack --config "$(BUILD)/CPackConfig.cmake" -B "$(BUILD)" >/dev/null
	@ls "$(BUILD)"/tessolo_*.deb

# Into PREFIX (/usr/local unless given; a path with spaces or quotes is taken
# whole, as is BUILD; a dollar is written $$, as make asks). The install keeps
# its record in PREFIX, so uninstall needs no build: it takes off what was
# installed, and the folders the installs made once they are empty. Neither
# ever touches a player's folder (scripts/install-game).
PREFIX ?= /usr/local
# A path in single quotes for the shell, whatever quotes it holds.
quoted = '$(subst ','\'',$(1))'
install: configure
	@cmake --build "$(BUILD)" -j $(JOBS) --target installed_game
	@bash scripts/install-game install $(call quoted,$(BUILD)) $(call quoted,$(PREFIX))

uninstall:
	@bash scripts/install-game uninstall $(call quoted,$(PREFIX))

clean:
	rm -rf "$(BUILD)"
