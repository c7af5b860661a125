# The two commands of the README: `make run` and `make test`.
# Each first installs what is missing from Debian's archive, then builds with CMake.
# `make install` (DESTDIR=..., PREFIX=... honoured) and `make package` (a .deb) install it.

BUILD ?= build
JOBS  ?= $(shell nproc)
DEBS  := cmake g++ clang make pkg-config libsdl2-dev libpng-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev python3 xvfb xdotool \
         openbox imagemagick desktop-file-utils appstream-util man-db gettext sox pgn-extract
# The browser build and its tests: the WebAssembly compiler (its optimiser needs acorn), a
# browser to test in, and Node.js with npm for the test driver (npm comes with some Node.js
# packages, so it is installed only when the command is missing). Without their recommends.
WEB_DEBS := emscripten node-acorn chromium nodejs
# Debian's emscripten finds acorn through NODE_PATH.
EMSDK_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: run test build deps configure bench clean asan fuzz install package ladder po-update measure-engine web serve-web web-test-deps

deps:
	@missing=""; for p in $(DEBS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	webmissing=""; for p in $(WEB_DEBS); do dpkg -s $$p >/dev/null 2>&1 || webmissing="$$webmissing $$p"; done; \
	command -v npm >/dev/null 2>&1 || webmissing="$$webmissing npm"; \
	if [ -n "$$missing$$webmissing" ]; then \
	  echo "Installing:$$missing$$webmissing"; \
	  SUDO=; [ "$$(id -u)" = 0 ] || SUDO=sudo; \
	  $$SUDO apt-get update -qq; \
	  if [ -n "$$missing" ]; then DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing || exit 1; fi; \
	  if [ -n "$$webmissing" ]; then \
	    DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq --no-install-recommends $$webmissing || \
	    echo "make deps: could not install$$webmissing: no browser build, and the browser tests are skipped"; \
	  fi; \
	fi

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/pawnschool

# The browser tests (web.*) need the browser build and the test driver's npm packages; where
# emscripten or npm's registry is missing they are skipped with the reason.
test: build
	@if command -v emcmake >/dev/null; then $(MAKE) --no-print-directory web; \
	else echo "make test: emscripten is missing, the browser tests are skipped"; fi
	@$(MAKE) --no-print-directory web-test-deps || echo "make test: npm ci failed, the browser tests are skipped"
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Pawn School for a web browser: build/web/ holds the page, the program and its data, ready for
# any static web host. Its own CMake tree (build/wasm) compiles with emscripten; the data is the
# native build's.
WEB_SITE := $(abspath $(BUILD))/web
web: build
	@command -v emcmake >/dev/null || { echo "make web: emscripten is missing (apt-get install emscripten node-acorn)"; exit 1; }
	@[ -f $(BUILD)/wasm/CMakeCache.txt ] || $(EMSDK_ENV) emcmake cmake -S . -B $(BUILD)/wasm -DCMAKE_BUILD_TYPE=Release \
	  -DPAWN_WEB_DATA=$(abspath $(BUILD))/data -DPAWN_WEB_ICONS=$(abspath $(BUILD))/icons -DPAWN_WEB_SITE=$(WEB_SITE) >/dev/null
	$(EMSDK_ENV) cmake --build $(BUILD)/wasm -j $(JOBS) --target web

# Serves build/web on this machine only, for a try in a browser: http://127.0.0.1:$(WEB_PORT)/
WEB_PORT ?= 8080
serve-web: web
	@echo "Pawn School: http://127.0.0.1:$(WEB_PORT)/  (Ctrl+C stops the server)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_SITE)

# The browser tests' driver (puppeteer-core, which drives Debian's chromium and downloads no
# browser), installed from tests/web's lock file into the build folder, once per lock file.
web-test-deps: deps
	@mkdir -p $(BUILD)/webtest
	@if ! cmp -s tests/web/package-lock.json $(BUILD)/webtest/package-lock.json || [ ! -d $(BUILD)/webtest/node_modules ]; then \
	  cp tests/web/package.json tests/web/package-lock.json $(BUILD)/webtest/ && \
	  (cd $(BUILD)/webtest && npm ci --no-audit --no-fund --prefer-offline --loglevel=error) || \
	  { rm -rf $(BUILD)/webtest/node_modules $(BUILD)/webtest/package-lock.json; exit 1; }; \
	fi

# CMake's install: into $(DESTDIR)$(PREFIX), PREFIX defaulting to the configured
# CMAKE_INSTALL_PREFIX (/usr/local). The installed program finds its data relative to itself.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) $(if $(PREFIX),--prefix "$(PREFIX)")

# A Debian package of the same files under /usr, in $(BUILD): apt install ./pawnschool_*.deb
package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target bench
	@for b in $(BUILD)/bench_*; do [ -x $$b ] && $$b; done

# The engine's figures beside Stockfish (tools/measure.sh --engine): Debian's stockfish is
# installed for this target only, and MEASURE_JOBS games run at once, at low priority.
MEASURE_DEBS := stockfish
MEASURE_JOBS ?= 6
measure-engine: build
	@dpkg -s $(MEASURE_DEBS) >/dev/null 2>&1 || { SUDO=; [ "$$(id -u)" = 0 ] || SUDO=sudo; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $(MEASURE_DEBS); }
	cmake --build $(BUILD) -j $(JOBS) --target ladder
	tools/measure.sh --engine $(BUILD) $(MEASURE_JOBS)

# The levels against each other and the anchors, on all but one core, at low priority:
# the score table and an Elo per level. LADDER_ARGS are the tool's options (see the README).
LADDER_ARGS ?=
ladder: configure
	cmake --build $(BUILD) -j $(JOBS) --target ladder
	nice ./$(BUILD)/ladder $(LADDER_ARGS)

asan: deps
	cmake -S . -B build-asan -DPAWN_SANITIZE=ON -DPAWN_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS with its seeds (tests/fuzz/corpus, the built data,
# the scripts), instrumented with its libraries, under AddressSanitizer and UBSan.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DPAWN_FUZZ=ON -DPAWN_SANITIZE=ON -DPAWN_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_sprites fuzz_font fuzz_game fuzz_uci fuzz_script fuzz_progress fuzz_wav fuzz_pgn art book sounds
	tools/fuzz.sh build-fuzz $(FUZZ_SECONDS) $(JOBS)

# The translation files brought up to date with their template (assets/po/pawnschool.pot):
# msgmerge adds each new message (empty, for the translator), marks a message whose English
# changed as fuzzy, and keeps what the template no longer has as an obsolete #~ entry; en.po
# is the template's own texts again (msgen). make test then lists what is left to translate.
PO_DIR := assets/po
po-update: deps
	@for lang in $$(sed 's/#.*//' $(PO_DIR)/LINGUAS); do \
	  if [ "$$lang" = en ]; then \
	    msgmerge --quiet --no-location --no-fuzzy-matching -o $(PO_DIR)/en.po.new $(PO_DIR)/en.po $(PO_DIR)/pawnschool.pot && \
	    msgen --no-location -o - $(PO_DIR)/en.po.new | msgattrib --no-obsolete --no-location -o $(PO_DIR)/en.po - && \
	    rm $(PO_DIR)/en.po.new; \
	  else msgmerge --quiet --update --backup=none --no-location $(PO_DIR)/$$lang.po $(PO_DIR)/pawnschool.pot; fi; \
	done

clean:
	rm -rf $(BUILD) build-asan build-fuzz
