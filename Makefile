# The two commands a new player or developer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
ARGS ?=

.PHONY: setup play test test-dev test-asan format format-check bench fuzz clean

setup:
	@scripts/install-deps.sh

play: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	build/release/app/zembrant $(ARGS)

test: setup format-check test-dev test-asan

test-dev:
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev

test-asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

format:
	@scripts/format.sh fix

format-check:
	@scripts/format.sh check
	@python3 scripts/lint-coroutines.py
	@python3 scripts/check-includes.py

bench: setup
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b; done

fuzz: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@for f in build/fuzz/tests/fuzz/*_fuzz; do n=$$(basename $$f); mkdir -p build/fuzz/corpus/$$n; echo "== $$n"; $$f -max_total_time=$(FUZZ_SECONDS) build/fuzz/corpus/$$n tests/fuzz/corpus/$$n || exit 1; done

clean:
	rm -rf build
