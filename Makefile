# Two entry points: `make play` starts the game in a window, `make test` builds and runs every test.
JOBS ?= $(shell nproc)

.PHONY: play test build build-test bench contact-sheet deps clean

deps:
	@bash scripts/deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTAVRELLO_TESTS=OFF -DTAVRELLO_BENCH=ON
	cmake --build build -j $(JOBS)

play: build
	./build/game/tavrello

build-test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTAVRELLO_SANITIZE=ON -DTAVRELLO_BENCH=OFF
	cmake --build build-test -j $(JOBS)

test: build-test
	cd build-test && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: build
	./build/bench/tavrello_bench

contact-sheet: build
	cmake --build build --target contact_sheet
	@echo "written: build/contact-sheet.png"

clean:
	rm -rf build build-test
