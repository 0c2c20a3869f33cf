/*
 * Creates a uniquely named directory and removes it with its contents on destruction, reporting
 * file system errors as test failures.
 */
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <system_error>

namespace testing_support {

ScopedTempDir::ScopedTempDir(std::string_view prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern =
        ((error ? std::filesystem::path("/tmp") : base) / (std::string(prefix) + "-XXXXXX"))
            .string();
    // mkdtemp replaces the six X characters in place, so afterwards `pattern` holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "could not make a temporary directory from " << pattern;
        return;
    }
    path_ = pattern;
}

ScopedTempDir::~ScopedTempDir() {
    // The path stays empty when creation failed, so nothing is removed.
    if (path_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) ADD_FAILURE() << "could not remove " << path_ << ": " << error.message();
}

}  // namespace testing_support
