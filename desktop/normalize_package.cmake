# Run by cpack after it packed: cpack writes the members of a .deb's outer
# archive with the modes the umask gives; strip-nondeterminism sets them to
# 644 and their times to the package's, so the package does not depend on
# the umask it was made under.
find_program(strip_nondeterminism strip-nondeterminism)
if(NOT strip_nondeterminism)
    message(WARNING "strip-nondeterminism not found: the package's archive modes follow the umask")
    return()
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        set(timestamp)
        if(DEFINED ENV{SOURCE_DATE_EPOCH})
            set(timestamp --timestamp $ENV{SOURCE_DATE_EPOCH})
        endif()
        execute_process(COMMAND ${strip_nondeterminism} --type ar --normalizers +ar
                                ${timestamp} ${package}
                        RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "strip-nondeterminism failed on ${package}")
        endif()
    endif()
endforeach()
