#include "files/file_attributes.h"

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <sys/acl.h>

namespace tumblo {

void copyAttributes(int from, int to) {
    // The default check leaves out the access control lists (copied below,
    // as the library keeps them apart from the other attributes) and the
    // attributes a copy must not carry, such as security labels.
    attr_copy_fd(nullptr, from, nullptr, to, nullptr, nullptr);
    if (acl_extended_fd(from) != 1) {
        return;
    }
    if (acl_t acl = acl_get_fd(from)) {
        acl_set_fd(to, acl);
        acl_free(acl);
    }
}

} // namespace tumblo
