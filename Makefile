# make demo: build and convert the bundled example outline.
# make test: build and run every test (installs libwpd-tools, tmux, minizip
# and the OpenDocument readers when they are missing and this is root).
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
	[ -f /usr/include/minizip/zip.h ] || missing="$$missing libminizip-dev zlib1g-dev"; \
	command -v soffice >/dev/null 2>&1 || missing="$$missing libreoffice-writer-nogui"; \
	command -v pdftotext >/dev/null 2>&1 || missing="$$missing poppler-utils"; \
	command -v unzip >/dev/null 2>&1 || missing="$$missing unzip"; \
	command -v xmllint >/dev/null 2>&1 || missing="$$missing libxml2-utils"; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then apt-get update -qq && apt-get install -y -qq $$missing; \
	  else echo "make test needs:$$missing (apt-get install$$missing)"; exit 1; fi; \
	fi

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# As root, demo first installs minizip when it is missing, for the .odt.
demo:
	@if [ ! -f /usr/include/minizip/zip.h ] && [ "$$(id -u)" = 0 ]; then \
	  apt-get update -qq && apt-get install -y -qq libminizip-dev zlib1g-dev; fi
	$(MAKE) build BUILD=$(BUILD)
	./scripts/demo.sh $(BUILD)

bench: build
	$(BUILD)/zirno_bench

# Each fuzz target runs for FUZZ_SECONDS; findings land in build-fuzz/.
FUZZ_SECONDS ?= 60
fuzz:
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DZIRNO_SANITIZE=ON -DZIRNO_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target conversion_fuzz pco_fuzz
	mkdir -p build-fuzz/corpus-conversion build-fuzz/corpus-pco
	cd build-fuzz && ./conversion_fuzz -max_total_time=$(FUZZ_SECONDS) corpus-conversion ../fuzz/corpus/conversion
	cd build-fuzz && ./pco_fuzz -max_total_time=$(FUZZ_SECONDS) corpus-pco

clean:
	rm -rf $(BUILD)
