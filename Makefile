# SPDX-License-Identifier: GPL-3.0-or-later
# Two entry points for a fresh Debian 12 machine (as root): `make run` and `make test`.
PACKAGES := qt6-base-dev libgl-dev libbenchmark-dev cmake g++ make
# clang-format: a test keeps the tree as .clang-format writes it.
PACKAGES += clang-format
# Qt's own dialogs (file, print, standard buttons) in the program's language: qtbase_sk and qtbase_cs from Qt's
# translations; lrelease (qt6-l10n-tools) and its CMake functions (qt6-tools-dev) build our catalogues.
PACKAGES += qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
# A real X server for the tests of what only shows on one (closing the main window).
PACKAGES += xvfb xauth
# Qt SVG: the picture's SVG export and the icon's PNG sizes rendered at build time; the package is built and
# checked by `make package`/`make test`.
PACKAGES += qt6-svg-dev dpkg-dev file desktop-file-utils appstream lintian
# poppler-utils: the worksheet's tests read its PDF back (pdftotext, pdfinfo, pdftoppm).
PACKAGES += poppler-utils
# `make install PREFIX=/opt/tovmar`; DESTDIR is honoured as usual.
PREFIX ?= /usr/local
BUILD := build
# The second build of `make test`: the program's code under AddressSanitizer and UndefinedBehaviorSanitizer,
# with the test classes the first build compiled.
SANITIZE_BUILD := build-sanitize

.PHONY: deps configure build run test bench install package clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j2

run: build
	cd $(BUILD)/bin && ./tovmar

test: build
	cd $(BUILD) && ctest --output-on-failure -j2
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE= -DTOVMAR_SANITIZE=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
	      -DTOVMAR_TEST_CASES=$(CURDIR)/$(BUILD)/tests/libtovmar_test_cases.a
	cmake --build $(SANITIZE_BUILD) -j2 --target tovmar_tests
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j2

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack
	@ls $(BUILD)/tovmar_*.deb

bench: build
	cmake --build $(BUILD) -j2 --target tovmar-bench
	cd $(BUILD)/bin && QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/screens/1600x1200.json ./tovmar-bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
