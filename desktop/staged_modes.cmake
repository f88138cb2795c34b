# Run by cpack before it packs: folders the install step made get the modes
# the umask leaves (0700 under umask 077), so every staged folder is set to
# 755 and every file to 644, or 755 where it is a program: the package is
# the same whatever umask it is made under, and installs readable for all.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "chmod failed on ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
