# Read by cpack before it packs: the times in the package are the last
# commit's, so two packages of one commit are the same bytes wherever and
# whenever they are made. A SOURCE_DATE_EPOCH given from outside wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git log -1 --format=%ct
                    WORKING_DIRECTORY "${CPACK_TUMBLO_SOURCE_DIR}"
                    OUTPUT_VARIABLE commit_time
                    OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    if(commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    endif()
endif()
