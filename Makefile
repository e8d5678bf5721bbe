# make run   - install what is missing, build a Release binary, start the game
# make test  - install what is missing, build with sanitizers, run every test
# make bench - build and run the benchmarks
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test bench build fuzz clean

build:
	@tools/setup-deps.sh build
	@cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/release -j$(JOBS) --target zoomariks

run: build
	cd assets && ../build/release/zoomariks $(ARGS)

test:
	@tools/setup-deps.sh test
	@cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DZK_TESTS=ON -DZK_SANITIZE=ON -DZK_WERROR=ON >/dev/null
	@cmake --build build/test -j$(JOBS)
	cd build/test && ctest --output-on-failure -j$(JOBS)
	@tools/run-fuzz.sh 60

bench:
	@tools/setup-deps.sh test
	@cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZK_BENCH=ON >/dev/null
	@cmake --build build/bench -j$(JOBS)
	build/bench/bench/zoomariks_bench

fuzz:
	@tools/setup-deps.sh test
	@tools/run-fuzz.sh 300

clean:
	rm -rf build
