/*
 * Runs the static Preferences store against real SQLite files: typed reads and writes, reopening,
 * killed processes, damaged files and the choice of data directory. Each test begins with a store
 * already open in its own temporary directory, so a test that needs another starting state closes
 * it, changes the file or the environment, and opens again or lets the first use do so. Results
 * are read back through the getters, the file system and the captured log, whose error count
 * separates a silent success from a reported recovery. The open store and the environment
 * variables belong to the whole process, so the order of Close, change and Open matters
 * throughout.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Preferences.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Preferences;

/// A store in a fresh temporary directory. XDG_DATA_HOME points into it too, so a test that
/// falls back to the default directory never touches the real one.
class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string
        // and root is taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Not created here: the Open below has to make the directory itself.
        dir = root / "data";
        file = dir / "preferences.db";
        // The final 1 overwrites a value that an earlier test in this process left behind.
        setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
        ASSERT_TRUE(Preferences::Open(dir.string()));
    }

    void TearDown() override {
        // Closed before the directory goes, so no connection still holds a file in it.
        Preferences::Close();
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        fs::remove_all(root, ec);
    }

    // Replaces the whole content. The stream is a temporary, so it is flushed and closed when the
    // statement ends and the next Open sees all the bytes.
    static void WriteFile(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path root;
    fs::path dir;
    fs::path file;
    engine::Debug::Capture log;
};

TEST_F(PreferencesTest, ValuesSurviveReopening) {
    EXPECT_TRUE(Preferences::SetInt("Coins", 1500));
    EXPECT_TRUE(Preferences::SetFloat("MusicVolume", 0.35f));
    EXPECT_TRUE(Preferences::SetString("LastClaimed", "2026-12-26 08:15:03"));
    // A second write to the same key has to replace the first, so 1700 and not 1500 is expected
    // after reopening.
    EXPECT_TRUE(Preferences::SetInt("Coins", 1700));
    Preferences::Close();
    EXPECT_FALSE(Preferences::IsOpen());

    ASSERT_TRUE(Preferences::Open(dir.string()));
    EXPECT_EQ(Preferences::GetInt("Coins"), 1700);
    // 0.35f has no exact binary form, so exact equality holds only if the same float comes back
    // bit for bit, with no rounding through short decimal text.
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 0.35f);
    EXPECT_EQ(Preferences::GetString("LastClaimed"), "2026-12-26 08:15:03");
    EXPECT_EQ(Preferences::Path(), file.string());
    EXPECT_EQ(Preferences::DataDirectory(), dir.string());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PreferencesTest, AKeyOfAnotherTypeReadsAsTheDefault) {
    Preferences::SetFloat("asFloat", 2.5f);
    Preferences::SetInt("asInt", 7);
    // Text that looks like a number: a getter that converted would return 12 instead of the
    // default -1.
    Preferences::SetString("asString", "12");

    EXPECT_EQ(Preferences::GetInt("asFloat", -1), -1);
    EXPECT_EQ(Preferences::GetString("asFloat", "d"), "d");
    EXPECT_EQ(Preferences::GetFloat("asFloat", -1), 2.5f);

    // An int is not widened to a float either; the stored type has to match the getter exactly.
    EXPECT_EQ(Preferences::GetFloat("asInt", -1), -1.0f);
    EXPECT_EQ(Preferences::GetString("asInt", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("asInt", -1), 7);

    EXPECT_EQ(Preferences::GetInt("asString", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("asString", -1), -1.0f);
    EXPECT_EQ(Preferences::GetString("asString", "d"), "12");

    // A write of another type replaces the key.
    Preferences::SetInt("asFloat", 3);
    EXPECT_EQ(Preferences::GetInt("asFloat"), 3);
    // The old 2.5 must be gone, not kept beside the new int under the same key.
    EXPECT_EQ(Preferences::GetFloat("asFloat", -1), -1.0f);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PreferencesTest, GetsNeverCreateKeys) {
    EXPECT_EQ(Preferences::GetInt("Mode1Level", 5), 5);
    EXPECT_EQ(Preferences::GetFloat("SFXVolume", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("rebinds", "none"), "none");
    // Asking again with another default shows whether the first read stored its own: had 5 been
    // saved, this would return 5 and not 0.
    EXPECT_EQ(Preferences::GetInt("Mode1Level"), 0);
    EXPECT_EQ(Preferences::GetFloat("SFXVolume"), 0.0f);
    EXPECT_EQ(Preferences::GetString("rebinds"), "");
    EXPECT_FALSE(Preferences::HasKey("Mode1Level"));
    EXPECT_FALSE(Preferences::HasKey("SFXVolume"));
    EXPECT_FALSE(Preferences::HasKey("rebinds"));
}

TEST_F(PreferencesTest, DeletingKeys) {
    Preferences::SetInt("Day0", 1);
    Preferences::SetInt("Day1", 1);
    Preferences::SetString("rebinds", "{}");
    EXPECT_TRUE(Preferences::HasKey("Day0"));
    Preferences::DeleteKey("Day0");
    // Deleting a key that does not exist is no error; the count at the end of the test covers it.
    Preferences::DeleteKey("never-there");
    EXPECT_FALSE(Preferences::HasKey("Day0"));
    EXPECT_TRUE(Preferences::HasKey("Day1"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("Day1"));
    EXPECT_FALSE(Preferences::HasKey("rebinds"));
    // DeleteAll empties the store but has to leave it usable for new writes.
    Preferences::SetInt("Day1", 2);
    EXPECT_EQ(Preferences::GetInt("Day1"), 2);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PreferencesTest, KeysAndTextsAreDataNeverSql) {
    // Pasted into a statement, the quote would close the literal and the rest would run as SQL.
    // Bound as a value it is only text, both as a key and as content.
    const std::string hostile = "x'); DROP TABLE preferences; --";
    // The explicit length 3 keeps the bytes after the NUL; without it the string would end at "a".
    // This key and "a" then differ only past the NUL, so their values 4 and 3 stay apart only if
    // the full length is stored and compared.
    const std::string withNul("a\0b", 3);
    // Six bytes that are not valid UTF-8: a leading NUL, two high bytes, a newline and both kinds
    // of quote.
    const std::string binary("\0\xff\xfe\n\"'", 6);
    Preferences::SetInt(hostile, 1);
    Preferences::SetString("text", hostile);
    Preferences::SetInt("", 2);
    Preferences::SetInt("a", 3);
    Preferences::SetInt(withNul, 4);
    Preferences::SetString("Bus\xc3\xa9", binary);
    Preferences::SetString("empty", "");
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(dir.string()));

    EXPECT_EQ(Preferences::GetInt(hostile), 1);
    EXPECT_EQ(Preferences::GetString("text"), hostile);
    EXPECT_EQ(Preferences::GetInt("", -1), 2);
    EXPECT_EQ(Preferences::GetInt("a"), 3);
    EXPECT_EQ(Preferences::GetInt(withNul), 4);
    EXPECT_EQ(Preferences::GetString("Bus\xc3\xa9"), binary);
    // A stored empty text is not the same as a missing key: HasKey is true and the default "d" is
    // not used.
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetString("empty", "d"), "");
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PreferencesTest, ExtremeNumbersRoundTrip) {
    // Values that a detour through text or a range check tends to lose: negative zero, the
    // smallest subnormal, the largest finite values and both infinities.
    const float floats[] = {0.0f,
                            -0.0f,
                            1e-45f,
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            0.1f};
    for (float value : floats) {
        Preferences::SetFloat("f", value);
        // 42 is not among the values, so a lost one that falls back to the default cannot pass.
        const float read = Preferences::GetFloat("f", 42.0f);
        EXPECT_EQ(read, value);
        // -0.0f == 0.0f is true, so the comparison above cannot see a lost sign.
        EXPECT_EQ(std::signbit(read), std::signbit(value));
    }
    // SQLite turns a NaN bound as a double into NULL, so this value can get lost where infinities
    // survive. It also never equals itself, hence isnan.
    Preferences::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("f", 42.0f)));
    // The key still counts as a float while it holds NaN, so reading it as an int gives the
    // default.
    EXPECT_EQ(Preferences::GetInt("f", 42), 42);
    for (int value : {INT_MIN, -1, 0, INT_MAX}) {
        Preferences::SetInt("i", value);
        EXPECT_EQ(Preferences::GetInt("i", 42), value);
    }
}

/// Runs `writes` in a child that holds its own connection to the store in `dir`; the child
/// reports each completed write as one int on `ack` and waits to be killed.
pid_t StartWriter(const fs::path& dir, int ack, int writes) {
    // The parent gets the child's pid, or -1 when fork failed, which callers catch with
    // ASSERT_GT(child, 0). The child never returns from here, so it cannot go on to run the rest
    // of the test.
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // _exit skips exit handlers, static destructors and buffered output copied from the parent.
    // The codes 1, 2 and 3 tell which step failed.
    if (!Preferences::Open(dir.string())) _exit(1);
    // With writes == 0 the loop has no end. Counting from 1 makes the stored value equal to the
    // number of writes done.
    for (int i = 1; writes == 0 || i <= writes; ++i) {
        if (!Preferences::SetInt("Counter", i)) _exit(2);
        // Sent only after SetInt has returned, so a number on the pipe stands for a finished
        // write. An int is far below PIPE_BUF and arrives in one piece.
        if (write(ack, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
    // Stays alive with the connection open, so the process ends by the signal and never by an
    // orderly close that could finish pending work.
    for (;;) pause();
}

TEST_F(PreferencesTest, AWriteSurvivesAKillRightAfterItReturns) {
    Preferences::Close();  // a connection must not cross a fork
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = StartWriter(dir, pipeFds[1], 1);
    ASSERT_GT(child, 0);
    // The parent drops its copy of the write end. Otherwise a child that exits early would leave
    // the read below blocked forever instead of returning 0.
    close(pipeFds[1]);
    int acknowledged = 0;
    // Blocks until the child has reported its write, which puts the kill after SetInt returned.
    ASSERT_EQ(read(pipeFds[0], &acknowledged, sizeof acknowledged),
              static_cast<ssize_t>(sizeof acknowledged));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its file locks with it, before the store is opened
    // again.
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    // A normal exit would mean that the child failed on its own with one of its codes.
    EXPECT_TRUE(WIFSIGNALED(status));

    ASSERT_TRUE(Preferences::Open(dir.string()));
    EXPECT_EQ(Preferences::GetInt("Counter"), 1);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PreferencesTest, AKillInTheMiddleOfWritesKeepsEveryAcknowledgedOne) {
    Preferences::Close();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // 0 asks for endless writes, so the child is still busy when the signal arrives.
    const pid_t child = StartWriter(dir, pipeFds[1], 0);
    ASSERT_GT(child, 0);
    close(pipeFds[1]);
    int acknowledged = 0;
    // The child reports 1, 2, 3 and so on, so acknowledged is 50 after the loop while the child
    // may already be further on.
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(read(pipeFds[0], &acknowledged, sizeof acknowledged),
                  static_cast<ssize_t>(sizeof acknowledged));
    }
    kill(child, SIGKILL);  // lands somewhere inside a later write
    waitpid(child, nullptr, 0);
    close(pipeFds[0]);

    ASSERT_TRUE(Preferences::Open(dir.string()));
    // Not an equality: writes after the 50th may have been committed without their reports being
    // read. Anything below 50 would be a lost write.
    EXPECT_GE(Preferences::GetInt("Counter"), acknowledged);
    // The recovered store has to take new writes as well, not just give back the old ones.
    EXPECT_TRUE(Preferences::SetInt("Counter", -1));
    EXPECT_EQ(Preferences::GetInt("Counter"), -1);
    EXPECT_EQ(log.Errors(), 0);
}

/// A store file of about a hundred pages, closed so that all of it sits in the main file.
void WriteLargeStore(const fs::path& dir) {
    ASSERT_TRUE(Preferences::Open(dir.string()));
    // 300 values of 1000 bytes are 300,000 bytes, more than 73 pages of 4096 even before keys and
    // overhead, which leaves room to overwrite 20 pages in the middle.
    for (int i = 0; i < 300; ++i) {
        Preferences::SetString("key" + std::to_string(i), std::string(1000, 'v'));
    }
    Preferences::Close();
}

// One way to spoil a store. apply is called while the store is closed; being a plain function
// pointer, it takes only lambdas without captures. The name also ends up in the test's name.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& dir, const fs::path& file);
};

const Damage kDamages[] = {
    {"text in place of a database",
     [](const fs::path&, const fs::path& file) {
         std::ofstream(file, std::ios::binary | std::ios::trunc)
             << "these are not the bytes of a store";
     }},
    {"a directory in place of the file",
     [](const fs::path&, const fs::path& file) {
         // create_directory cannot replace a regular file, so the store goes first.
         fs::remove(file);
         fs::create_directory(file);
     }},
    {"a database of another program",
     [](const fs::path&, const fs::path& file) {
         // The result is a sound SQLite file whose table has the expected name but other columns,
         // so SQLite itself reports no corruption and only a look at the schema can reject it.
         fs::remove(file);
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE preferences(name TEXT, score REAL)", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
     }},
    {"pages overwritten in the middle",
     [](const fs::path& dir, const fs::path& file) {
         WriteLargeStore(dir);
         // Opening for both reading and writing keeps the rest of the file; a plain output stream
         // would empty it.
         std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
         // At 4096 bytes a page this spares the first three pages, header included, and ruins the
         // 20 after them, so the file still looks like a database from its start.
         bytes.seekp(4096 * 3);
         const std::string garbage(4096 * 20, '\x5a');
         bytes.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
     }},
};

class DamagedStoreTest : public PreferencesTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreWorks) {
    Preferences::SetInt("Coins", 10);
    Preferences::Close();
    GetParam().apply(dir, file);
    // Forgets the lines logged so far, so the single error expected below comes from the next
    // Open.
    log.sink().Clear();

    ASSERT_TRUE(Preferences::Open(dir.string()));
    const fs::path aside = file.string() + ".damaged-1";
    EXPECT_TRUE(fs::exists(aside));
    ASSERT_EQ(log.Errors(), 1);
    // The reason in brackets differs with the kind of damage, so only the fixed text before and
    // after it is compared.
    const std::string line = log.Lines().front().text;
    const std::string start = "Preferences store " + file.string() + " is damaged (";
    const std::string end = "); moved it to " + aside.string() + " and opened a fresh store";
    EXPECT_EQ(line.substr(0, start.size()), start) << line;
    // The size check comes first because the subtraction would wrap around on a shorter line and
    // substr would throw.
    EXPECT_TRUE(line.size() > end.size() && line.substr(line.size() - end.size()) == end) << line;

    EXPECT_EQ(Preferences::Path(), file.string());
    // The 10 written before the damage is not carried over into the fresh store.
    EXPECT_EQ(Preferences::GetInt("Coins", -1), -1);
    EXPECT_TRUE(Preferences::SetInt("Coins", 20));
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(dir.string()));
    EXPECT_EQ(Preferences::GetInt("Coins"), 20);
    // Still 1: opening the replacement again finds nothing to report.
    EXPECT_EQ(log.Errors(), 1);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores, so "a
                             // directory in place of the file" becomes
                             // a_directory_in_place_of_the_file.
                             for (char& c : name) c = std::isalnum(c) ? c : '_';
                             return name;
                         });

TEST_F(PreferencesTest, DamageFoundWhileRunningIsMovedAsideAndTheWriteStillLands) {
    Preferences::Close();
    WriteLargeStore(dir);
    ASSERT_TRUE(Preferences::Open(dir.string()));
    // Reads through the connection first, so that it has pages of the healthy file in its cache.
    ASSERT_EQ(Preferences::GetString("key5"), std::string(1000, 'v'));
    // Another connection's commit makes ours drop its page cache, so the next call reads the
    // pages that are overwritten below from the file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE marker(x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    {
        // The inner block closes the stream, so the garbage has reached the file before the next
        // call on the store.
        std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
        bytes.seekp(4096 * 2);
        const std::string garbage(4096 * 100, '\x5a');
        bytes.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    log.sink().Clear();

    // This call is the one that meets the damage, and it still has to return true: the old file is
    // moved away and the value goes into the new store.
    EXPECT_TRUE(Preferences::SetString("key5", "after"));
    ASSERT_EQ(log.Errors(), 1);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(
        log.Lines().front().text.rfind("Preferences store " + file.string() + " is damaged (", 0),
        0u);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(dir.string()));
    EXPECT_EQ(Preferences::GetString("key5"), "after");
    // key6 was in the old file and was not rewritten, so its absence shows a fresh store and not a
    // repaired one.
    EXPECT_FALSE(Preferences::HasKey("key6"));
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(PreferencesTest, EachDamagedCopyKeepsItsOwnName) {
    Preferences::Close();
    // Takes the first number, so the next copy has to pick 2 and leave this one's content alone.
    WriteFile(dir / "preferences.db.damaged-1", "an older damaged copy");
    WriteFile(file, "garbage");
    ASSERT_TRUE(Preferences::Open(dir.string()));
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-2"));
    std::ifstream older(dir / "preferences.db.damaged-1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "an older damaged copy");
}

TEST_F(PreferencesTest, AnUnusableDirectoryKeepsValuesInMemory) {
    Preferences::Close();
    // A regular file in the place of a parent directory makes creation fail even for root, which
    // permission bits would not.
    const fs::path blocked = root / "blocked";
    WriteFile(blocked, "a file where the directory should be");
    // False here means that values will not reach the disk, not that the store is unusable: it is
    // open in memory, with an empty path as the sign.
    EXPECT_FALSE(Preferences::Open((blocked / "data").string()));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(Preferences::IsOpen());
    EXPECT_EQ(Preferences::Path(), "");
    EXPECT_TRUE(Preferences::SetInt("Coins", 5));
    EXPECT_EQ(Preferences::GetInt("Coins"), 5);
    // The failure is reported once by Open and not again for each write.
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(PreferencesTest, WithoutOpenTheFirstUseOpensTheDefaultDirectory) {
    Preferences::Close();
    // Asking for the path does not open anything; the SetInt below is the first use that does.
    EXPECT_EQ(Preferences::Path(), "");
    EXPECT_TRUE(Preferences::SetInt("Coins", 3));
    const fs::path expected = root / "xdg" / "busgame";
    EXPECT_EQ(Preferences::Path(), (expected / "preferences.db").string());
    EXPECT_EQ(Preferences::DataDirectory(), expected.string());
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PreferencesTest, TheDefaultDirectoryFollowsTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A relative XDG_DATA_HOME counts as unset, as the XDG specification asks, and so does an
    // empty one. Both fall back to HOME, and with neither variable the answer is an empty path.
    const Case cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/busgame"},
        {"relative/xdg", "/home/player", "/home/player/.local/share/busgame"},
        {"", "/home/player", "/home/player/.local/share/busgame"},
        {nullptr, "/home/player", "/home/player/.local/share/busgame"},
        {nullptr, nullptr, ""},
    };
    // Copied into a string because the pointer from getenv may go stale once setenv or unsetenv
    // runs.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(Preferences::DefaultDirectory(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
    // SetUp resets only XDG_DATA_HOME, so HOME has to be put back here for the tests that follow.
    setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(PreferencesTest, NoDataDirectoryAtAllKeepsValuesInMemory) {
    Preferences::Close();
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // The first use after Close, so the directory is looked up now, while both variables are
    // missing.
    EXPECT_TRUE(Preferences::SetInt("Coins", 9));
    // Putting HOME back does not move the store: the value is still found in memory and the path
    // stays empty.
    setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(Preferences::GetInt("Coins"), 9);
    EXPECT_EQ(Preferences::Path(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Preferences has no data directory (neither XDG_DATA_HOME nor HOME is "
                             "set); keeping preferences in memory for this run"));
}

TEST_F(PreferencesTest, AnEmptyDirectoryOpensTheDefaultOneWithAnErrorLine) {
    // The store in dir is open at this point, so the call also has to switch away from it. It
    // succeeds in spite of the error line.
    EXPECT_TRUE(Preferences::Open(""));
    const fs::path expected = root / "xdg" / "busgame";
    EXPECT_EQ(Preferences::DataDirectory(), expected.string());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences::Open got an empty directory; using \"" +
                                                  expected.string() + "\""));
}

}  // namespace
