# The two commands that do everything: `make run` and `make test`.
BUILD      := build
TEST_BUILD := build-test
FUZZ_BUILD := build-fuzz
DEB_BUILD  := build-deb
# `make install` puts Tivor under PREFIX; DESTDIR stages it elsewhere, as a
# packager does (DESTDIR=/tmp/stage puts it in /tmp/stage/usr/local).
PREFIX     ?= /usr/local
DESTDIR    ?=
FUZZ_SECONDS ?= 20
# An input that takes longer than this is a failure: a hostile file must not
# hold Tivor up.
FUZZ_TIMEOUT ?= 5
# A long run stops each target after this many inputs, or FUZZ_SECONDS.
FUZZ_RUNS ?= -1
JOBS       := $(shell nproc)

.PHONY: run test deps build-deps build test-build fuzz-build fuzz fuzz-merge torture install uninstall deb clean

# The headless demo sessions run on fresh copies of the example Windows directories
# and take the README's pictures.  With a display, Tivor then runs on it for real,
# on another fresh copy, and the demo's journal goes to a file instead.
run: build
	rm -rf $(BUILD)/demo-windows && cp -r examples/windows $(BUILD)/demo-windows
	rm -rf $(BUILD)/long-menu && cp -r examples/long-menu $(BUILD)/long-menu
	./$(BUILD)/tvr --headless examples/long-menu.tvs --windir $(BUILD)/long-menu \
	    --journal $(BUILD)/long-menu-journal.jsonl
	rm -rf $(BUILD)/every-script && cp -r examples/every-script $(BUILD)/every-script
	./$(BUILD)/tvr --headless examples/every-script.tvs --windir $(BUILD)/every-script \
	    --journal $(BUILD)/every-script-journal.jsonl
	rm -rf $(BUILD)/double-scale && cp -r examples/windows $(BUILD)/double-scale
	./$(BUILD)/tvr --headless examples/double-scale.tvs --windir $(BUILD)/double-scale --scale 2 \
	    --journal $(BUILD)/double-scale-journal.jsonl
	@if [ -n "$$DISPLAY" ]; then \
	    ./$(BUILD)/tvr --headless examples/demo.tvs --windir $(BUILD)/demo-windows \
	        --journal $(BUILD)/demo-journal.jsonl && \
	    rm -rf $(BUILD)/desktop-windows && cp -r examples/windows $(BUILD)/desktop-windows && \
	    echo "Tivor runs on $$DISPLAY: right-click its icon, or press Ctrl+F5, for the menu." && \
	    TIVOR_WINDIR=$(BUILD)/desktop-windows ./$(BUILD)/tvr; \
	else \
	    ./$(BUILD)/tvr --headless examples/demo.tvs --windir $(BUILD)/demo-windows; \
	fi

test: test-build fuzz-build
	$(MAKE) --no-print-directory fuzz
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	@sh scripts/install-deps

# What building alone needs: `make run` and `make install` ask for no test tools.
build-deps:
	@sh scripts/install-deps build

build: build-deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVOR_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer.
test-build: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTIVOR_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)

# The libFuzzer targets need clang.  Optimised, with the sanitizers: five to
# ten times the inputs a second of an unoptimised build.
fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	      -DTIVOR_SANITIZE=ON -DTIVOR_FUZZ=ON -DTIVOR_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Each parser of outside input is fuzzed for a short while, from its seed corpus.
fuzz:
	@for target in $(FUZZ_BUILD)/fuzz/*_fuzz; do \
	    name=$$(basename $$target); corpus=$(FUZZ_BUILD)/corpus/$$name; \
	    mkdir -p $$corpus; \
	    echo "fuzzing $$name for $(FUZZ_SECONDS) s"; \
	    $$target -max_total_time=$(FUZZ_SECONDS) -timeout=$(FUZZ_TIMEOUT) -runs=$(FUZZ_RUNS) -print_final_stats=0 $$corpus fuzz/corpus/$$name \
	        >$(FUZZ_BUILD)/$$name.log 2>&1 || { tail -n 40 $(FUZZ_BUILD)/$$name.log; exit 1; }; \
	    grep -E '^Done|#[0-9]+.*DONE' $(FUZZ_BUILD)/$$name.log | tail -n 1; \
	done

# Tivor killed TORTURE_KILLS times at random moments while its Menu Editor
# works and another program writes the same files (`make test` runs a short
# form).  Tivor and the driver are built as users build it: the driver reads
# both files after every kill, which a sanitizer build does many times slower.
# It works in memory (/dev/shm) where there is some: what it tests, a process
# killed, does not depend on fsync, which costs most of its time on a disk.
TORTURE_BUILD := build-torture
TORTURE_KILLS ?= 10000
TORTURE_TMPDIR ?= $(shell [ -d /dev/shm ] && echo /dev/shm || echo /tmp)
torture: deps
	cmake -S . -B $(TORTURE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(TORTURE_BUILD) -j $(JOBS) --target tvr tvr_torture
	TMPDIR=$(TORTURE_TMPDIR) ./$(TORTURE_BUILD)/tests/tvr_torture --kills $(TORTURE_KILLS) \
	    --tvr $(TORTURE_BUILD)/tvr

# What the fuzzers found that reaches code the kept corpora do not, added to
# fuzz/corpus (minimised: only inputs that add coverage).
fuzz-merge:
	@for target in $(FUZZ_BUILD)/fuzz/*_fuzz; do \
	    name=$$(basename $$target); mkdir -p fuzz/corpus/$$name; \
	    $$target -merge=1 fuzz/corpus/$$name $(FUZZ_BUILD)/corpus/$$name 2>&1 | grep -E 'MERGE-OUTER: [0-9]+ new files'; \
	done

# The build users run, with its manual page, desktop entries, icon and documents.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# What `make install` put, with the same PREFIX and DESTDIR, removed again.
uninstall:
	sh scripts/uninstall $(BUILD) "$(PREFIX)" "$(DESTDIR)"

# A Debian package of a Release build under /usr, checked as `make test` checks
# the test build's: its files, their modes, what it depends on.  The build
# must show no warning.
deb:
	@sh scripts/install-deps deb
	cmake -S . -B $(DEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTIVOR_TESTS=OFF \
	      -DCMAKE_INSTALL_PREFIX=/usr -DTIVOR_WERROR=ON
	cmake --build $(DEB_BUILD) -j $(JOBS)
	rm -f $(DEB_BUILD)/tivor_*.deb
	cd $(DEB_BUILD) && cpack
	sh packaging/check-deb $(DEB_BUILD)/tivor_*.deb

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(FUZZ_BUILD) $(TORTURE_BUILD) $(DEB_BUILD)
