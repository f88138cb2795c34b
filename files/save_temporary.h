#pragma once

#include <string>
#include <system_error>

namespace tumblo {

// The file a save writes before it takes the chosen name: created unnamed
// where the file system allows, so that a save killed on the way leaves
// nothing behind, and named only for the final rename. Its name is the
// first free one of a few fixed ones (".tumblo-0.tmp" to ".tumblo-15.tmp"):
// a save killed between naming and rename leaves one of them, which the
// next save into the folder finds by name and removes, without reading the
// folder. A live save holds a lock on its file, so only files whose save has
// ended are removed, and only the player's own. Where all of them are taken
// (by another user, say, in a shared folder), a random name is taken
// instead, which nobody can take in advance.
class SaveTemporary {
  public:
    // A temporary file in the folder open as `folder`, with `mode` (before
    // the umask); error() tells why there is none.
    SaveTemporary(int folder, unsigned mode);
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;
    // Removes the file unless it took the chosen name, and closes it.
    ~SaveTemporary();

    std::error_code error() const { return error_; }
    int fd() const { return fd_; }

    // Gives the written file `name` in the folder, replacing what held it.
    std::error_code replace(const std::string& name);
    // Gives the written file `name` in the folder, where nothing may hold
    // that name yet.
    std::error_code create(const std::string& name);

  private:
    std::error_code link(const std::string& name);

    int folder_;
    int fd_ = -1;
    std::string name_;
    std::error_code error_;
};

// Removes the temporary files of the player's ended saves from the folder
// open as `folder`: a look at each of the few names, whatever the folder
// holds besides.
void removeStaleTemporaries(int folder);

} // namespace tumblo
