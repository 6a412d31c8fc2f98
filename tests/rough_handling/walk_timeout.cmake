# Run by ctest once the walk's test cases are known: a longer walk gets a longer time-out, with
# the same room for closing its windows as the default walk of 20 seconds has.
if(DEFINED ENV{TESSMARK_WALK_SECONDS} AND "$ENV{TESSMARK_WALK_SECONDS}" MATCHES "^[0-9]+$"
   AND "$ENV{TESSMARK_WALK_SECONDS}" GREATER 20)
    math(EXPR timeout "$ENV{TESSMARK_WALK_SECONDS} + 220")
    set_tests_properties(${rough_handling_tests_TESTS} PROPERTIES TIMEOUT ${timeout})
endif()
