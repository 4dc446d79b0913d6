# Shared compile settings for every target of the project.
add_library(tarvik_options INTERFACE)
target_compile_options(tarvik_options INTERFACE -Wall -Wextra)
# Presenters and animations name their own Start(...) and Update(...) as the screens call them;
# the engine's parameterless hooks beside them are meant, not hidden by mistake.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(tarvik_options INTERFACE -Wno-overloaded-virtual)
endif()
if(TARVIK_WERROR)
  target_compile_options(tarvik_options INTERFACE -Werror)
endif()
if(TARVIK_SANITIZE)
  target_compile_options(tarvik_options INTERFACE -fsanitize=${TARVIK_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(tarvik_options INTERFACE -fsanitize=${TARVIK_SANITIZE})
  # clang 14 cannot assemble the function-type check's prologue data in position-independent
  # code ("Cannot represent a difference across sections"); GCC's set has no such check.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND TARVIK_SANITIZE MATCHES "undefined")
    target_compile_options(tarvik_options INTERFACE -fno-sanitize=function)
    target_link_options(tarvik_options INTERFACE -fno-sanitize=function)
  endif()
endif()
target_include_directories(tarvik_options INTERFACE ${PROJECT_SOURCE_DIR})

# Each layer is one library made of every source below its folder; a layer
# with no sources yet is an interface library so the ones above still link.
# Shared layers keep one copy of the code for the forty test programs, where static
# ones put the whole client into each of them (tens of gigabytes in a sanitizer build).
option(TARVIK_SHARED_LAYERS "Build the engine, framework and game layers as shared libraries" OFF)
function(tarvik_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    if(TARVIK_SHARED_LAYERS)
      add_library(${name} SHARED ${sources})
    else()
      add_library(${name} STATIC ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
