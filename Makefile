# make demo: build the program alone and convert the example outlines.
# make test: build everything and run every test (installs GoogleTest and the
# tools the tests use when they are missing and this is root).
# make check: build everything and run the fast core of the tests alone.
# make install PREFIX=P: the program, stripped, its bash completion and the manual page below P.
# make deb: the same as a Debian package, build-release/zirno_VERSION_ARCH.deb.
# make picture: the README's pictures, drawn again from today's output.
# make names: the naming rule, checked by clang-tidy.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# make install and make deb build the program for release, in a folder of their own.
RELEASE ?= build-release

.PHONY: all libraries program release build test check demo install deb picture bench fuzz names clean deps build-deps

all: program

# The program alone, without GoogleTest and without test code.
program: libraries
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRNO_TESTS=OFF $(CMAKE_EXTRA) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target zirno

build: libraries
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRNO_TESTS=ON $(CMAKE_EXTRA) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The libraries the program cannot be built without.
libraries:
	@./scripts/install-tools.sh "building zirno" /usr/include/utf8proc.h:libutf8proc-dev

# What the tests are built with: without it nothing runs.
build-deps:
	@./scripts/install-tools.sh "the tests" /usr/include/gtest/gtest.h:libgtest-dev \
	  /usr/include/minizip/zip.h:libminizip-dev /usr/include/zlib.h:zlib1g-dev /usr/include/png.h:libpng-dev

# The tools the tests run. One that cannot be had is named here and fails
# only the tests that use it, each with a message that names it.
deps: build-deps
	@./scripts/install-tools.sh "make test" wpd2raw:libwpd-tools tmux:tmux groff:groff-base man:man-db \
	  soffice:libreoffice-writer-nogui pdftotext:poppler-utils unzip:unzip xmllint:libxml2-utils \
	  chromium:chromium node:nodejs npm:npm cmark-gfm:cmark-gfm setpriv:util-linux unshare:util-linux useradd:passwd java:default-jre-headless pandoc:pandoc \
	  /usr/lib/python3/dist-packages/docx/__init__.py:python3-docx || \
	  echo "make test: going on without them; their tests fail" >&2
	@# The checkers from npm, at the versions of the lock file; the Nu HTML
	@# checker runs on Debian's Java, so no install script fetches another.
	@[ -x tests/validator/node_modules/.bin/html-validate ] && \
	  [ -f tests/validator/node_modules/vnu-jar/build/dist/vnu.jar ] && \
	  [ -f tests/validator/node_modules/axe-core/axe.min.js ] || \
	  npm ci --prefix tests/validator --ignore-scripts --no-audit --no-fund --loglevel=error || \
	  echo "make test: the page checkers could not be installed from npm; the tests of pages that use them fail" >&2

test: deps build
	./scripts/run-tests.sh $(BUILD) $(JOBS)

# The fast core: in-process tests, golden documents, the fault matrix and the
# kept fuzz inputs, without LibreOffice, Chromium or html-validate.
check: build-deps build
	./scripts/run-tests.sh $(BUILD) $(JOBS) -L '^check$$'

# The naming rule of the README's layout section, checked by clang-tidy over
# every file the build compiles.
names: build
	@./scripts/install-tools.sh "make names" run-clang-tidy:clang-tidy
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet -header-filter='^$(CURDIR)/(src|tests|fuzz|bench|tools)/' \
	  '^$(CURDIR)/(src|tests|fuzz|bench|tools)/' > $(BUILD)/names.log 2>&1 || { grep -E 'warning|error' $(BUILD)/names.log; exit 1; }

# Without libwpd-tools the demo only skips showing the document's text;
# without minizip it writes no OpenDocument.
demo:
	@./scripts/install-tools.sh "OpenDocument output" /usr/include/minizip/zip.h:libminizip-dev \
	  /usr/include/zlib.h:zlib1g-dev || true
	@$(MAKE) --no-print-directory program BUILD=$(BUILD)
	@./scripts/install-tools.sh "showing the document's text" wpd2text:libwpd-tools || true
	@./scripts/demo.sh $(BUILD)

release: libraries
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DZIRNO_TESTS=OFF $(CMAKE_EXTRA) >/dev/null
	cmake --build $(RELEASE) -j $(JOBS) --target zirno

install: release
	cmake --install $(RELEASE) --prefix $(PREFIX) --strip

deb: release
	cd $(RELEASE) && cpack -G DEB >/dev/null
	@ls $(RELEASE)/zirno_*.deb

picture: demo
	@./scripts/install-tools.sh "make picture" soffice:libreoffice-writer-nogui pdftoppm:poppler-utils unzip:unzip \
	  chromium:chromium cmark-gfm:cmark-gfm
	./scripts/render-picture.sh $(BUILD)/demo/memo.wp5 doc/memo-wp5.png
	./scripts/render-picture.sh $(BUILD)/demo/memo.wp doc/memo-wp42.png
	./scripts/render-picture.sh $(BUILD)/demo/report.odt doc/report-odt.png
	./scripts/render-picture.sh $(BUILD)/demo/report.wp5 doc/report-wp5.png
	./scripts/render-picture.sh $(BUILD)/demo/report.htm doc/report-html.png
	./scripts/render-picture.sh $(BUILD)/demo/guide.md doc/guide-md.png
	./scripts/render-picture.sh $(BUILD)/demo/report.docx doc/report-docx.png

bench: build
	$(BUILD)/zirno_bench

# The fuzz targets run side by side, each for FUZZ_SECONDS, from its seeds
# and kept inputs; a finding lands in build-fuzz/findings-TARGET/ and fails
# the step.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = conversion pco options config dialogue names unix encoding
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
	rm -rf $(BUILD) $(RELEASE)
