# Warning flags shared by every target of the project.
add_library(prowl_warnings INTERFACE)
target_compile_options(prowl_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough)
if(PROWL_WERROR)
  target_compile_options(prowl_warnings INTERFACE -Werror)
endif()

# prowl_library(NAME DIR [DEPS...]): a static library made of every source below DIR.
function(prowl_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE prowl_warnings)
endfunction()
