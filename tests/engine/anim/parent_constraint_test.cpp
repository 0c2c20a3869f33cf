/*
 * Runs a ParentConstraint through whole world frames and checks where it leaves the constrained
 * object. Each test sets up sources, offsets and flags first, then calls Frame, because the
 * results are read from the transform after the world has stepped. The fixture shares one anchor
 * as the source and one bumper that carries the constraint. Expected positions are worked out by
 * hand from offsets and weights.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/anim/ParentConstraint.h"

using namespace engine;

namespace {

class ParentConstraintTest : public testing_support::WorldTest {
  protected:
    // The constraint is initialised through bumper, so it must stay declared after it: members are
    // built in declaration order.
    Transform* anchor = GameObject::Create("Anchor")->transform();
    Transform* bumper = GameObject::Create("Bumper")->transform();
    ParentConstraint* constraint = bumper->gameObject()->AddComponent<ParentConstraint>();
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(ParentConstraintTest, ActivationKeepsTheCurrentOffsets) {
    bumper->SetPosition({1, 0, 2});
    bumper->SetRotation(Quaternion::Euler(0, 0, 5));
    constraint->AddSource({anchor, 1.0f});
    constraint->SetConstraintActive(true);
    EXPECT_TRUE(constraint->locked);
    world.Frame();
    ExpectNear(bumper->position(), {1, 0, 2});
    // A quarter turn about Y carries the offset (1, 0, 2) to (2, 0, -1). The bumper swings round
    // the anchor and also takes on its rotation, in front of its own 5 degrees.
    anchor->SetRotation(Quaternion::Euler(0, 90, 0));
    world.Frame();
    ExpectNear(bumper->position(), {2, 0, -1});
    EXPECT_EQ(bumper->rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 5));
    anchor->SetPosition({0, 1, 0});
    world.Frame();
    ExpectNear(bumper->position(), {2, 1, -1});
}

TEST_F(ParentConstraintTest, ALockedConstraintKeepsItsOffsets) {
    bumper->SetPosition({1, 0, 2});
    // Locking before activation stops the offsets from being captured. The bumper therefore gives
    // up (1, 0, 2) and lands on the anchor plus the offset set by hand.
    constraint->locked = true;
    constraint->AddSource({anchor, 1.0f});
    constraint->SetTranslationOffset(0, {0, 0.5f, 0});
    constraint->SetConstraintActive(true);
    world.Frame();
    ExpectNear(bumper->position(), {0, 0.5f, 0});
}

TEST_F(ParentConstraintTest, SourcesBlendByWeightAndRestTakesTheRest) {
    Transform* other = GameObject::Create("Other")->transform();
    other->SetPosition({4, 0, 0});
    constraint->locked = true;
    constraint->AddSource({anchor, 1.0f});
    constraint->AddSource({other, 3.0f});
    constraint->SetConstraintActive(true);
    world.Frame();
    // Weights adding up to more than 1 are normalised: (1 * 0 + 3 * 4) / 4 = 3.
    ExpectNear(bumper->position(), {3, 0, 0});

    constraint->SetSource(0, {anchor, 0.0f});
    constraint->SetSource(1, {other, 0.5f});
    constraint->translationAtRest = {0, 2, 0};
    world.Frame();
    // With a total weight of 0.5 the rest pose fills the other half: 0.5 * (4, 0, 0) + 0.5 * (0,
    // 2, 0) = (2, 1, 0).
    ExpectNear(bumper->position(), {2, 1, 0});
    constraint->SetSource(1, {other, 0.0f});
    world.Frame();
    ExpectNear(bumper->position(), {0, 2, 0});
}

TEST_F(ParentConstraintTest, InactiveOrDisabledConstraintsLeaveTheObjectAlone) {
    constraint->AddSource({anchor, 1.0f});
    anchor->SetPosition({5, 0, 0});
    world.Frame();
    ExpectNear(bumper->position(), {0, 0, 0});
    // Activation captures the offset here, 0 - 5 = -5, so an anchor at 7 later puts the bumper at
    // 2.
    constraint->SetConstraintActive(true);
    constraint->SetEnabled(false);
    anchor->SetPosition({7, 0, 0});
    world.Frame();
    ExpectNear(bumper->position(), {0, 0, 0});
    constraint->SetEnabled(true);
    world.Frame();
    ExpectNear(bumper->position(), {2, 0, 0});
}

TEST_F(ParentConstraintTest, DestroyedSourcesAndBadIndicesAreSafe) {
    constraint->AddSource({anchor, 1.0f});
    constraint->SetConstraintActive(true);
    Object::DestroyImmediate(anchor->gameObject());
    world.Frame();
    constraint->RemoveSource(3);
    EXPECT_EQ(constraint->GetSource(-1).weight, 1.0f);
    // The two bad indices account for both errors; the frame with a destroyed source logs none,
    // and that source still holds its slot.
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_EQ(constraint->sourceCount(), 1);
}

}  // namespace
