# make demo: build and convert the bundled example outline.
# make test: build and run every test (installs libwpd-tools when it is
# missing and this is root).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all build test demo bench clean deps

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_EXTRA) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@command -v wpd2raw >/dev/null 2>&1 || { \
	  if [ "$$(id -u)" = 0 ]; then apt-get update -qq && apt-get install -y -qq libwpd-tools; \
	  else echo "make test needs wpd2raw and wpd2text: apt-get install libwpd-tools"; exit 1; fi; }

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

demo: build
	./scripts/demo.sh $(BUILD)

bench: build
	$(BUILD)/zirno_bench

clean:
	rm -rf $(BUILD)
