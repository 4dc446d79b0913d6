# Faster rebuilds: ccache as compiler launcher, lld as linker, split debug info.
option(TARVIK_CCACHE "Compile through ccache when it is installed" ON)
option(TARVIK_LLD "Link with lld when it is installed" ON)
option(TARVIK_SPLIT_DWARF "Keep debug info in .dwo files beside the objects (smaller, faster links)" OFF)

# A launcher given on the command line (or CMAKE_CXX_COMPILER_LAUNCHER in the environment) wins.
if(TARVIK_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(TARVIK_CCACHE_PROGRAM ccache)
  if(TARVIK_CCACHE_PROGRAM)
    # A precompiled header (the tests') is cached, and its users hit, only when ccache lets the
    # defines and time macros it was made with be.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros
                                    ${TARVIK_CCACHE_PROGRAM})
  endif()
endif()

if(TARVIK_LLD)
  find_program(TARVIK_LLD_PROGRAM ld.lld)
  if(TARVIK_LLD_PROGRAM)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld TARVIK_HAS_LLD)
    if(TARVIK_HAS_LLD)
      # Start-up code (TARVIK_STARTUP_CODE) kept together, as GNU ld's own layout keeps it, not
      # strewn through the program's code.
      add_link_options(-fuse-ld=lld -Wl,-z,keep-text-section-prefix)
    endif()
  endif()
endif()

if(TARVIK_SPLIT_DWARF)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-gsplit-dwarf TARVIK_HAS_SPLIT_DWARF)
  if(TARVIK_HAS_SPLIT_DWARF)
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
    # GCC adds name tables to split objects; lld folds them into one small index, else every
    # test executable carries tens of megabytes of them.
    if(TARVIK_HAS_LLD)
      add_link_options($<$<CONFIG:Debug,RelWithDebInfo>:-Wl,--gdb-index>)
    endif()
  endif()
endif()
