# The two commands: `make run` and `make test`. `make bench` prints the benchmark
# table; `make fuzz` runs the saved-file fuzzer; `make package` builds the
# Debian package; `make install` and `make uninstall` (PREFIX=...) put the game
# on this machine and take it off again.
BUILD ?= build
GAME := $(BUILD)/game
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench fuzz package install uninstall clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the program and its game folder, so the window opens without waiting
# for the tests; `make test` builds the rest.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tessolo game_assets
	cd $(GAME) && ./tessolo

test: build
	@bash scripts/run-tests $(BUILD)

bench: build
	@bash scripts/run-bench $(BUILD)

# The saved-file reader under libFuzzer: make fuzz SECONDS=600
SECONDS ?= 600
fuzz: build
	@bash scripts/run-fuzz $(BUILD) $(SECONDS)

# The Debian package, in $(BUILD): apt install ./$(BUILD)/tessolo_*.deb
package: build
	@cmake --build $(BUILD) --target package

# Into PREFIX (/usr/local unless given); uninstall removes what was installed.
PREFIX ?= /usr/local
# The list of what was installed is kept apart from CMake's own manifest,
# which every install (the tests' too) writes anew.
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)
	@cp $(BUILD)/install_manifest.txt $(BUILD)/installed-files.txt

uninstall:
	@[ -f $(BUILD)/installed-files.txt ] || { echo "uninstall: nothing was installed from $(BUILD)" >&2; exit 1; }
	@xargs -d '\n' rm -fv <$(BUILD)/installed-files.txt
	@rm -f $(BUILD)/installed-files.txt

clean:
	rm -rf $(BUILD)
