# Warnings for our own code: on everywhere, errors unless HEARTS_WERROR is off.
function(hearts_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(HEARTS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A layer is a static library made of every .cpp below its folder, so adding a class needs no
# edit here. A layer with no sources yet gets an empty translation unit.
#
# Its headers are reached as "<folder>/Name.h" through an include root of its own under the build
# tree, holding only a link to the folder. A library sees the roots of the layers it links and no
# others, so an include of a layer it may not use (one above it, or a sibling) fails to compile.
# DEPENDS names the layers directly below it; those they link come with them.
function(hearts_add_layer name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DEPENDS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  if(NOT sources)
    set(empty ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${empty} "")
    set(sources ${empty})
  endif()
  add_library(${name} STATIC ${sources})
  hearts_warnings(${name})

  get_filename_component(folder ${dir} NAME)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${arg_DEPENDS})

  # A header that no source of its own layer includes is checked too: each one is compiled on its
  # own with only this layer's view of the others.
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(TRANSFORM headers REPLACE "^${CMAKE_SOURCE_DIR}/${dir}/" "${root}/${folder}/")
  if(headers)
    target_sources(${name} PUBLIC FILE_SET HEADERS BASE_DIRS ${root} FILES ${headers})
    set_target_properties(${name} PROPERTIES VERIFY_INTERFACE_HEADER_SETS ON)
  endif()
endfunction()

# The header checks are part of every build, so a wrong include in a header fails it too.
add_custom_target(hearts_header_checks ALL)
add_dependencies(hearts_header_checks all_verify_interface_header_sets)
