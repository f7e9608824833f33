# make demo: build and convert the bundled example outline.
# make test: build and run every test (installs libwpd-tools and tmux when
# they are missing and this is root).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all build test demo bench fuzz clean deps

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_EXTRA) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@missing=""; \
	command -v wpd2raw >/dev/null 2>&1 || missing="$$missing libwpd-tools"; \
	command -v tmux >/dev/null 2>&1 || missing="$$missing tmux"; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then apt-get update -qq && apt-get install -y -qq $$missing; \
	  else echo "make test needs:$$missing (apt-get install$$missing)"; exit 1; fi; \
	fi

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

demo: build
	./scripts/demo.sh $(BUILD)

bench: build
	$(BUILD)/zirno_bench

# The fuzz targets run side by side, each for FUZZ_SECONDS, from its seeds
# and kept inputs; a finding lands in build-fuzz/findings-TARGET/ and fails
# the step.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = conversion pco options config dialogue names
fuzz:
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DZIRNO_SANITIZE=ON -DZIRNO_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target $(addsuffix _fuzz,$(FUZZ_TARGETS))
	@cd build-fuzz && pids=""; for t in $(FUZZ_TARGETS); do \
	  mkdir -p corpus-$$t findings-$$t; \
	  ./$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=70000 -artifact_prefix=findings-$$t/ \
	    corpus-$$t $$(ls -d ../fuzz/corpus/$$t ../fuzz/regressions/$$t 2>/dev/null) > fuzz-$$t.log 2>&1 & \
	  pids="$$pids $$!"; \
	done; failed=""; set -- $(FUZZ_TARGETS); for pid in $$pids; do \
	  wait $$pid || failed="$$failed $$1"; shift; \
	done; for t in $(FUZZ_TARGETS); do echo "$$t: $$(grep -E '^Done|^#[0-9]+ *DONE' fuzz-$$t.log | tail -1)"; done; \
	if [ -n "$$failed" ]; then echo "findings in:$$failed (see build-fuzz/fuzz-TARGET.log)"; exit 1; fi

clean:
	rm -rf $(BUILD)
