#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

/// A directory of its own under the system's temporary folder, made empty on construction and
/// removed with everything in it when the object goes. Tests that write files write them here, so
/// parallel test processes and test runs never share a path and leave nothing behind.
class ScopedTempDir {
  public:
    /// `prefix` starts the directory's name, so a leftover says which test made it.
    explicit ScopedTempDir(std::string_view prefix = "busgame-test");
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// The path of `name` inside the directory.
    std::string File(std::string_view name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace testing_support
