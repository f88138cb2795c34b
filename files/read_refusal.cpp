/*
 * Turns an error from reading a file into a reason told in German and in English. Only
 * generic-category codes are matched, and these are how RegularFile reports its refusals. A code
 * from any other category, or one not listed, gives nothing.
 */
#include "files/read_refusal.h"

namespace tumblo {

std::optional<ReadRefusal> readRefusal(std::error_code error) {
    // The same number can mean something else in another category, so such a code is never matched
    // against the errc values.
    if (error.category() != std::generic_category()) {
        return std::nullopt;
    }
    switch (static_cast<std::errc>(error.value())) {
    case std::errc::no_such_file_or_directory:
        return ReadRefusal{"Die Datei existiert nicht.", "the file does not exist"};
    case std::errc::not_a_directory:
        return ReadRefusal{"Ein Teil des Pfads ist kein Ordner.",
                           "a part of the path is not a folder"};
    case std::errc::permission_denied:
    // Both codes count as a lack of permission and get one reason.
    case std::errc::operation_not_permitted:
        return ReadRefusal{"Sie haben keine Berechtigung, die Datei zu lesen.",
                           "no permission to read it"};
    case std::errc::is_a_directory:
        return ReadRefusal{"Das ist ein Ordner.", "it is a folder"};
    // RegularFile gives this for anything that is not a regular file, for kernel file systems, and
    // for a file that shows as empty on a file system that does not store files.
    case std::errc::not_supported:
        // A pipe, a device, a socket, or a file of the kernel's own.
        return ReadRefusal{"Das ist keine gewöhnliche Datei mit eigenem Inhalt.",
                           "it is not a regular file with content of its own"};
    // Above the caller's limit, whether when opened or by growing while it is read.
    case std::errc::file_too_large:
        return ReadRefusal{"Die Datei ist zu groß.", "the file is too large"};
    case std::errc::too_many_symbolic_link_levels:
        return ReadRefusal{"Zu viele symbolische Verknüpfungen.", "too many symbolic links"};
    case std::errc::filename_too_long:
        return ReadRefusal{"Der Dateiname ist zu lang.", "the file name is too long"};
    default:
        return std::nullopt;
    }
}

} // namespace tumblo
