#include "files/file_attributes.h"

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <sys/acl.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace tumblo {

namespace {

// Nothing to copy: the file system keeps no such attributes.
bool unsupported() {
    return errno == ENOTSUP || errno == ENODATA;
}

// The names of the file's extended attributes, or false when they cannot be
// listed.
bool attributeNames(const std::string& path, std::vector<char>& names) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
        if (size < 0) {
            names.clear();
            return unsupported();
        }
        names.resize(static_cast<std::size_t>(size));
        const ssize_t listed = ::listxattr(path.c_str(), names.data(), names.size());
        if (listed >= 0) {
            names.resize(static_cast<std::size_t>(listed));
            return true;
        }
        if (errno != ERANGE) { // grown meanwhile: ask again
            return unsupported();
        }
    }
    return false;
}

bool copyAttribute(const std::string& from, const char* name, int to) {
    // The default check skips what a copy must not carry and the access
    // control lists, which are copied below.
    if (attr_copy_check_permissions(name, nullptr) == 0) {
        return true;
    }
    const ssize_t size = ::getxattr(from.c_str(), name, nullptr, 0);
    if (size < 0) {
        return errno == ENODATA; // removed meanwhile
    }
    std::vector<char> value(static_cast<std::size_t>(size));
    const ssize_t got = ::getxattr(from.c_str(), name, value.data(), value.size());
    return got >= 0 && ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0) == 0;
}

bool copyAccessList(const std::string& from, int to) {
    const int extended = acl_extended_file(from.c_str());
    if (extended == 0 || (extended < 0 && unsupported())) {
        return true;
    }
    acl_t acl = extended > 0 ? acl_get_file(from.c_str(), ACL_TYPE_ACCESS) : nullptr;
    if (acl == nullptr) {
        return false;
    }
    const bool copied = acl_set_fd(to, acl) == 0;
    acl_free(acl);
    return copied;
}

} // namespace

bool copyAttributes(int from, int to) {
    const std::string path = "/proc/self/fd/" + std::to_string(from);
    std::vector<char> names;
    if (!attributeNames(path, names)) {
        return false;
    }
    bool complete = true;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        complete = copyAttribute(path, names.data() + at, to) && complete;
    }
    return copyAccessList(path, to) && complete;
}

} // namespace tumblo
