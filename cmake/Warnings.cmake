# Warning flags shared by every target of the project.
add_library(prowl_warnings INTERFACE)
target_compile_options(prowl_warnings INTERFACE
  -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough)
if(PROWL_WERROR)
  target_compile_options(prowl_warnings INTERFACE -Werror)
endif()

# prowl_library(NAME DIR [EXCLUDE REGEX]): a static library made of every source below DIR,
# less those whose path matches REGEX (a folder built as a library of its own).
function(prowl_library name dir)
  cmake_parse_arguments(PARSE_ARGV 2 LIB "" "EXCLUDE" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(LIB_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${LIB_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE prowl_warnings)
endfunction()
