/*
 * Runs OpenWithDesktop against a small shell script in a fresh temporary directory, so the
 * arguments it really receives can be read back from a file. SetUp writes the script, a test hands
 * its path to the opener, and WaitForOutput polls for the result before TearDown removes the
 * directory. The captured log lets both tests count the error lines.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/platform/DesktopOpener.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A stand-in opener that writes its argument count and arguments, one per line, to a file.
class DesktopOpenerTest : public ::testing::Test {
  protected:
    Debug::Capture log;
    fs::path dir;
    fs::path program, output;
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // string.
        std::string tmpl = (fs::temp_directory_path() / "busgame-opener-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        program = dir / "opener";
        output = dir / "args";
        // The script writes a .part file and then renames it, so WaitForOutput can't see the
        // output half written.
        std::ofstream(program) << "#!/bin/sh\n"
                                  "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \""
                               << output.string() << ".part\"\n"
                               << "mv \"" << output.string() << ".part\" \"" << output.string()
                               << "\"\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string WaitForOutput() {
        // Waits at most 500 x 10 ms = 5 s; after that the missing file reads as empty text and the
        // comparison fails.
        for (int i = 0; i < 500 && !fs::exists(output); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(DesktopOpenerTest, TheAddressArrivesAsOneArgumentThatNoShellRead) {
    const std::string url = "https://example.com/a?b=1&c=$(touch pwned);d='x'|e`id`";
    ASSERT_TRUE(OpenWithDesktop(url, program.string()));
    EXPECT_EQ(WaitForOutput(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    // A relative touch would land in the script's working directory, which need not be dir.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(DesktopOpenerTest, AMissingProgramIsAnErrorLine) {
    EXPECT_FALSE(OpenWithDesktop("https://example.com/", (dir / "missing").string()));
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
