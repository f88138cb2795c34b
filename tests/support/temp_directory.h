#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tumblo::test {

// A fresh, empty folder of its own, removed with all it holds when the object
// goes.
class TempDirectory {
  public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    virtual ~TempDirectory();

    const std::filesystem::path& path() const { return path_; }
    // The path of `name` inside the folder, as the game's functions take it.
    std::string file(std::string_view name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// A temporary folder that is the current directory while it lives, for code
// that opens its files by bare name.
class WorkingTempDirectory : public TempDirectory {
  public:
    WorkingTempDirectory();
    ~WorkingTempDirectory() override;

  private:
    std::filesystem::path previous_;
};

void writeFile(const std::filesystem::path& path, std::string_view bytes);
std::string readFile(const std::filesystem::path& path);

} // namespace tumblo::test
