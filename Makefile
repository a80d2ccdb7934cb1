# The two commands a player or a developer needs: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
CLANG_BUILD ?= build-clang
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ASAN_FLAGS = -DHEARTS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)
# The clang build only checks that the tree compiles warning-free with a second compiler: no
# optimisation and no debug information, so it costs as little as a build can.
CLANG_FLAGS = -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_C_FLAGS_DEBUG=-O0 $(CMAKE_FLAGS)
# Where `make install` puts the game: PREFIX/bin, PREFIX/lib/hearts and the desktop's menu.
PREFIX ?= $(HOME)/.local

.PHONY: run test test-sanitize deps build build-game build-asan build-clang clean install uninstall FORCE

# The game's own target only, so that the first window opens without building every test and
# benchmark (`make test` builds those).
run: build-game
	$(BUILD)/hearts $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-sanitize: build-asan
	ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS) -LE no-sanitize

deps:
	bash scripts/install-deps

# A second `make run` starts at once: the package check runs again only when the list of
# packages changes, and CMake is configured once per build directory and set of flags (after
# that the build itself runs CMake again when a CMakeLists.txt changes). Each step leaves a
# stamp in the build directory; `make clean` or removing the directory starts afresh.
build: $(BUILD)/.configured
	cmake --build $(BUILD) -j$(JOBS)

build-game: $(BUILD)/.configured
	cmake --build $(BUILD) -j$(JOBS) --target hearts

build-asan: $(ASAN_BUILD)/.configured
	cmake --build $(ASAN_BUILD) -j$(JOBS)

build-clang: $(CLANG_BUILD)/.configured
	cmake --build $(CLANG_BUILD) -j$(JOBS)

%/.deps-checked: scripts/install-deps
	bash scripts/install-deps
	@mkdir -p $* && touch $@

$(BUILD)/.configured: $(BUILD)/.deps-checked $(BUILD)/.flags
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
	@touch $@

$(ASAN_BUILD)/.configured: $(ASAN_BUILD)/.deps-checked $(ASAN_BUILD)/.flags
	cmake -S . -B $(ASAN_BUILD) -G Ninja $(ASAN_FLAGS)
	@touch $@

$(CLANG_BUILD)/.configured: $(CLANG_BUILD)/.deps-checked $(CLANG_BUILD)/.flags
	cmake -S . -B $(CLANG_BUILD) -G Ninja $(CLANG_FLAGS)
	@touch $@

# Rewritten only when the flags differ from the last configure's, so that new flags configure again.
$(BUILD)/.flags: FORCE
	@mkdir -p $(@D) && echo '$(CMAKE_FLAGS)' | cmp -s - $@ || echo '$(CMAKE_FLAGS)' > $@

$(ASAN_BUILD)/.flags: FORCE
	@mkdir -p $(@D) && echo '$(ASAN_FLAGS)' | cmp -s - $@ || echo '$(ASAN_FLAGS)' > $@

$(CLANG_BUILD)/.flags: FORCE
	@mkdir -p $(@D) && echo '$(CLANG_FLAGS)' | cmp -s - $@ || echo '$(CLANG_FLAGS)' > $@

install: build
	bash scripts/desktop-install install $(BUILD) "$(PREFIX)"

uninstall:
	bash scripts/desktop-install uninstall "$(PREFIX)"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD)
