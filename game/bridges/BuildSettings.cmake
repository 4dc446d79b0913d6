# The attribution dashboard's tokens: settings of each build, handed to the one source that
# starts the SDK, never written in the code.
set(TARVIK_ATTRIBUTION_APP_TOKEN "trvk7app2024" CACHE STRING
    "Attribution SDK app token (12 lowercase letters and digits)")
set(TARVIK_ATTRIBUTION_TUTORIAL_TOKEN "t8c2qa" CACHE STRING
    "Attribution event token of the tutorial's completion (6 lowercase letters and digits)")
set(TARVIK_ATTRIBUTION_GEM_REVENUE_TOKEN "gmbuyr" CACHE STRING
    "Attribution event token of a gem purchase's revenue (6 lowercase letters)")
if(NOT TARVIK_ATTRIBUTION_APP_TOKEN MATCHES "^[a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9]$")
  message(FATAL_ERROR "TARVIK_ATTRIBUTION_APP_TOKEN must be 12 lowercase letters and digits")
endif()
if(NOT TARVIK_ATTRIBUTION_TUTORIAL_TOKEN MATCHES "^[a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9]$")
  message(FATAL_ERROR "TARVIK_ATTRIBUTION_TUTORIAL_TOKEN must be 6 lowercase letters and digits")
endif()
if(NOT TARVIK_ATTRIBUTION_GEM_REVENUE_TOKEN MATCHES "^[a-z][a-z][a-z][a-z][a-z][a-z]$")
  message(FATAL_ERROR "TARVIK_ATTRIBUTION_GEM_REVENUE_TOKEN must be 6 lowercase letters")
endif()
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/AttributionHelper.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS
             TARVIK_ATTRIBUTION_APP_TOKEN="${TARVIK_ATTRIBUTION_APP_TOKEN}"
             TARVIK_ATTRIBUTION_TUTORIAL_TOKEN="${TARVIK_ATTRIBUTION_TUTORIAL_TOKEN}"
             TARVIK_ATTRIBUTION_GEM_REVENUE_TOKEN="${TARVIK_ATTRIBUTION_GEM_REVENUE_TOKEN}")
