# Run by cpack before it packs: the compiler's notes (.comment) and the
# plain .note section leave the programs, as dh_strip does for Debian's own
# packages; cpack's own stripping keeps them.
find_program(strip_command strip)
if(NOT strip_command)
    message(WARNING "strip not found: the programs keep their .comment sections")
    return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK ${file})
        continue()
    endif()
    file(READ ${file} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND ${strip_command} --remove-section=.comment --remove-section=.note
                                ${file}
                        RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "strip failed on ${file}")
        endif()
    endif()
endforeach()
