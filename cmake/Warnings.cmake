# Shared compile settings for every target of the project.
add_library(tarvik_options INTERFACE)
target_compile_options(tarvik_options INTERFACE -Wall -Wextra)
if(TARVIK_WERROR)
  target_compile_options(tarvik_options INTERFACE -Werror)
endif()
if(TARVIK_SANITIZE)
  target_compile_options(tarvik_options INTERFACE -fsanitize=${TARVIK_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(tarvik_options INTERFACE -fsanitize=${TARVIK_SANITIZE})
endif()
target_include_directories(tarvik_options INTERFACE ${PROJECT_SOURCE_DIR})

# Each layer is one library made of every source below its folder; a layer
# with no sources yet is an interface library so the ones above still link.
function(tarvik_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
