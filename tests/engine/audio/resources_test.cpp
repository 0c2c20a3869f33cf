/*
 * Checks that an audio clip described in JSON loads by its path under the resources directory,
 * without the extension. The fixture writes a clip and a file of another type into a temporary
 * directory and points Resources at it. The test loads from there, and the earlier directory is
 * put back afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "TestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Resources.h"

using namespace engine;

namespace {

/// Clips load by name from a resources directory like every other JSON asset.
class AudioResourcesTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("busgame_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Sounds");
        std::ofstream(dir / "Sounds" / "Horn.json")
            << R"({"type":"AudioClip","length":0.8,"frequency":22050,"tone":{"wave":"square","pitch":400}})";
        std::ofstream(dir / "Sounds" / "NotAClip.json") << R"({"type":"Material"})";
        previous = Resources::directory();
        Resources::SetDirectory(dir.string());
    }
    void TearDown() override {
        Resources::Remove("Sounds/Horn");
        Resources::SetDirectory(previous);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::string previous;
};

TEST_F(AudioResourcesTest, LoadsASynthesisedClipByName) {
    auto clip = Resources::Load<AudioClip>("Sounds/Horn");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Horn");
    EXPECT_NEAR(clip->length(), 0.8f, 1e-4f);
    EXPECT_EQ(clip->tone().wave, AudioWave::Square);
    // A repeated load gives the same object, while a wrong type or a missing file gives null.
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Horn"), clip);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/NotAClip"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Missing"), nullptr);
}

}  // namespace
