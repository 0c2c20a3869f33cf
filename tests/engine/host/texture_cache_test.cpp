/*
 * Runs a TextureCache against an uploader that only counts and numbers, so each decision to upload
 * or release shows without a GPU. The uploader is declared before the cache that calls it and
 * therefore outlives it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/host/TextureCache.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::GpuTexture;
using engine::Texture2D;

class CountingUploader : public engine::TextureUploader {
  public:
    void Upload(const Texture2D&, GpuTexture& gpu) override {
        // Zero means not uploaded yet. A second upload keeps the number, which is how the test
        // sees that Apply refreshes the same GPU texture.
        if (!gpu.handle) gpu.handle = ++lastHandle;
        ++uploads;
    }
    void Release(GpuTexture& gpu) override {
        released.push_back(gpu.handle);
        gpu = {};
    }
    unsigned lastHandle = 0;
    int uploads = 0;
    std::vector<unsigned> released;
};

TEST(TextureCache, UploadsOnceUntilAppliedAndReleasesWhatIsGone) {
    CountingUploader uploader;
    engine::TextureCache cache(uploader);
    EXPECT_EQ(cache.Prepare(nullptr), nullptr);

    auto texture = std::make_shared<Texture2D>(4, 4);
    const GpuTexture* first = cache.Prepare(texture);
    ASSERT_NE(first, nullptr);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(cache.Prepare(texture), first);
    EXPECT_EQ(uploader.uploads, 1);

    texture->SetPixel(0, 0, engine::Color::red());
    EXPECT_EQ(uploader.uploads, 1);  // painted but not applied yet
    texture->Apply();
    EXPECT_EQ(cache.Prepare(texture)->handle, first->handle);
    EXPECT_EQ(uploader.uploads, 2);

    auto other = std::make_shared<Texture2D>(2, 2);
    cache.Prepare(other);
    EXPECT_EQ(cache.size(), 2);
    // Drops the last pointer to the texture with handle 1; `other` still holds its own, so just
    // handle 1 is released.
    texture.reset();
    cache.ReleaseUnused();
    EXPECT_EQ(cache.size(), 1);
    EXPECT_EQ(uploader.released, (std::vector<unsigned>{1}));
    cache.ReleaseAll();
    EXPECT_EQ(cache.size(), 0);
    EXPECT_EQ(uploader.released.size(), 2u);
}

}  // namespace
