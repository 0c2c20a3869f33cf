/*
 * Checks the defaults Database stores, the keys it stores them under, and its helper for switching
 * a list of objects off.
 */
#include <gtest/gtest.h>

#include "Scripts/Database.h"
#include "Scripts/ScenesInGame.h"
#include "StoreWorldTest.h"
#include "engine/data/Preferences.h"

using namespace engine;

namespace {

using DatabaseTest = testing_support::StoreWorldTest;

TEST_F(DatabaseTest, OlderStoreDefaultsAndKeys) {
    EXPECT_EQ(Database::MaxLevel(), 1);
    Database::SetDefaults();
    EXPECT_EQ(Database::Bank(), 200);
    EXPECT_EQ(Database::MaxLevel(), 100);
    Database::SetBank(5);
    // The second call keeps a bank that is already stored: 5 stays 5 instead of going back to 200.
    Database::SetDefaults();
    EXPECT_EQ(Database::Bank(), 5);
    Database::SetIsFirstTime(1);
    // The stored key has a doubled "Is". Correcting its spelling would lose values already saved
    // under it.
    EXPECT_EQ(Preferences::GetInt("IsIsFirstTime"), 1);
    EXPECT_FALSE(Preferences::HasKey("IsFirstTime"));
    EXPECT_EQ(Database::GetBuildIndexOfScene(ScenesInGame::Gameplay), 2);
}

TEST_F(DatabaseTest, ChangeStateOfArrayObjectsSkipsEmptyEntries) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    b->SetActive(false);
    Database::ChangeStateOfArrayObjects({a, nullptr, b});
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
