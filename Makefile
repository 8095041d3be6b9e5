# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a newcomer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
CTEST_FLAGS ?= --output-on-failure -j $(JOBS) --timeout 600

.PHONY: run test translations test-dates test-asan bench build deps clean package clang fuzz check-spdx

deps:
	@bash scripts/install-deps

build/CMakeCache.txt:
	cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS)

run: build
	./build/dovrel

test: build
	cd build && ctest $(CTEST_FLAGS)

# translations/dovrel_he.ts refreshed from the sources (lupdate): new texts
# come in unfinished, for the test suite to name until they are translated.
translations: deps build/CMakeCache.txt
	cmake --build build --target translations

# The suite again with every clock at noon of other days (tests/on_day; the
# monotonic clock, which timeouts use, stays real): a test that read the
# clock's day would fail on some of them. Lesson 64; a 29 February; Adar II
# of a leap year; the cycle's last lesson, after which 245 wraps to 1.
TEST_DATES ?= 2026-12-19 2028-02-29 2027-03-20 2027-10-01
test-dates: build
	@for day in $(TEST_DATES); do echo "== the suite on $$day"; \
	  (cd build && tests/on_day $$day ctest $(CTEST_FLAGS)) || exit 1; \
	done

build-asan/CMakeCache.txt:
	cmake -S . -B build-asan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DDOVREL_SANITIZE=ON

test-asan: deps build-asan/CMakeCache.txt
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1 ctest $(CTEST_FLAGS)

# One X server for each benchmark program that, like a desktop's, does not
# reset when a client leaves: a start then never waits for a reset.
BENCH_SERVER := -screen 0 1280x1024x24 -noreset
build-bench/CMakeCache.txt:
	cmake -S . -B build-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DDOVREL_BENCH=ON -DBUILD_TESTING=OFF

bench: deps build-bench/CMakeCache.txt
	cmake --build build-bench -j $(JOBS)
	@export XDG_RUNTIME_DIR=$$(mktemp -d) && chmod 700 $$XDG_RUNTIME_DIR && \
	  for b in build-bench/bench/bench_*; do echo "== $$b"; xvfb-run -a -s "$(BENCH_SERVER)" $$b || exit 1; done

# The Debian package, from what `cmake --install` puts in place; lintian's
# errors and warnings fail it (packaging/lintian-overrides gives the reasons
# for the informational tags that stay).
package: build
	bash packaging/check_install.sh build
	cd build && rm -f dovrel_*.deb && cpack -G DEB
	lintian --fail-on error,warning --display-info --pedantic build/dovrel_*.deb

# Lists the source files that lack their SPDX licence line.
check-spdx:
	bash packaging/check_spdx.sh

# Compiles everything with clang, warnings as errors.
build-clang/CMakeCache.txt:
	CXX=clang++ cmake -S . -B build-clang $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOVREL_WERROR=ON

clang: deps build-clang/CMakeCache.txt
	cmake --build build-clang -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS from its seeds; what it finds lands in
# build-fuzz/corpus, a crash's input in build-fuzz/crashes.
FUZZ_SECONDS ?= 60
build-fuzz/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOVREL_FUZZ=ON -DBUILD_TESTING=OFF

fuzz: deps build-fuzz/CMakeCache.txt
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	@mkdir -p build-fuzz/crashes
	@for seeds in fuzz/corpus/*/; do name=$$(basename $$seeds); echo "== fuzz_$$name"; \
	  mkdir -p build-fuzz/corpus/$$name; \
	  build-fuzz/fuzz/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
	    -artifact_prefix=build-fuzz/crashes/$$name- build-fuzz/corpus/$$name $$seeds 2>build-fuzz/fuzz_$$name.log \
	    || { tail -40 build-fuzz/fuzz_$$name.log; exit 1; }; \
	  tail -1 build-fuzz/fuzz_$$name.log; done

clean:
	rm -rf build build-asan build-bench build-clang build-fuzz
