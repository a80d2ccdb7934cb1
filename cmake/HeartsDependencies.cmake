# Third-party libraries, all from Debian packages (scripts/install-deps installs them).
# Each layer links one interface target, so a layer's needs are stated in one place.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# Drawing and text: SDL2 for the window and the GL context, Mesa's GLES2 through EGL.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
# The tests only: they compare pictures with SDL_image's decoder. The game does not link it, as
# its decoders for TIFF and WebP pull five libraries more into every start.
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
# Pictures are decoded straight into the textures' buffers.
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)

add_library(hearts_deps_engine INTERFACE)
target_link_libraries(hearts_deps_engine INTERFACE PkgConfig::SQLITE3 Threads::Threads ${CMAKE_DL_LIBS})
target_link_libraries(hearts_deps_engine INTERFACE PkgConfig::SDL2_MIXER)
target_link_libraries(hearts_deps_engine INTERFACE PkgConfig::SDL2 PkgConfig::SDL2_TTF
  PkgConfig::LIBPNG PkgConfig::LIBJPEG PkgConfig::LIBDEFLATE
  PkgConfig::GLESV2 PkgConfig::EGL)

find_package(Eigen3 3.3 REQUIRED NO_MODULE)
find_package(RapidJSON REQUIRED)
target_include_directories(hearts_deps_engine SYSTEM INTERFACE ${RapidJSON_INCLUDE_DIRS})

add_library(hearts_deps_fdeep INTERFACE)
target_link_libraries(hearts_deps_fdeep INTERFACE Eigen3::Eigen)
target_include_directories(hearts_deps_fdeep SYSTEM INTERFACE ${RapidJSON_INCLUDE_DIRS})
