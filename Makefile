# The two commands of the README: `make run` and `make test`.
# Each first installs what is missing from Debian's archive, then builds with CMake.
# `make install` (DESTDIR=..., PREFIX=... honoured) and `make package` (a .deb) install it.

BUILD ?= build
JOBS  ?= $(shell nproc)
DEBS  := cmake g++ clang make pkg-config libsdl2-dev libpng-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev python3 xvfb xdotool \
         openbox imagemagick desktop-file-utils appstream-util man-db gettext sox pgn-extract

.PHONY: run test build deps configure bench clean asan fuzz install package ladder po-update measure-engine

deps:
	@missing=""; for p in $(DEBS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  SUDO=; [ "$$(id -u)" = 0 ] || SUDO=sudo; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/pawnschool

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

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
