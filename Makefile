# make demo: build the program alone and convert the example outlines.
# make test: build everything and run every test (installs GoogleTest and the
# tools the tests use when they are missing and this is root).
# make install PREFIX=P: the program, zirno-all and the manual page below P.
# make picture: the README's pictures, drawn again from today's output.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all program build test demo install picture bench fuzz clean deps

all: program

# The program and zirno-all, without GoogleTest and without test code.
program:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRNO_TESTS=OFF $(CMAKE_EXTRA) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target zirno

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRNO_TESTS=ON $(CMAKE_EXTRA) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@./scripts/install-tools.sh "make test" /usr/include/gtest/gtest.h:libgtest-dev wpd2raw:libwpd-tools \
	  tmux:tmux groff:groff-base man:man-db soffice:libreoffice-writer-nogui pdftotext:poppler-utils \
	  unzip:unzip xmllint:libxml2-utils /usr/include/minizip/zip.h:libminizip-dev /usr/include/zlib.h:zlib1g-dev

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Without libwpd-tools the demo only skips showing the document's text;
# without minizip it writes no OpenDocument.
demo:
	@./scripts/install-tools.sh "OpenDocument output" /usr/include/minizip/zip.h:libminizip-dev \
	  /usr/include/zlib.h:zlib1g-dev || true
	@$(MAKE) --no-print-directory program BUILD=$(BUILD)
	@./scripts/install-tools.sh "showing the document's text" wpd2text:libwpd-tools || true
	@./scripts/demo.sh $(BUILD)

install: program
	cmake --install $(BUILD) --prefix $(PREFIX)

picture: demo
	@./scripts/install-tools.sh "make picture" soffice:libreoffice-writer-nogui pdftoppm:poppler-utils unzip:unzip
	./scripts/render-picture.sh $(BUILD)/demo/memo.wp5 doc/memo-wp5.png
	./scripts/render-picture.sh $(BUILD)/demo/memo.wp doc/memo-wp42.png
	./scripts/render-picture.sh $(BUILD)/demo/report.odt doc/report-odt.png
	./scripts/render-picture.sh $(BUILD)/demo/report.wp5 doc/report-wp5.png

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
