/*
 * Plays whole bus stop visits and checks who leaves, who boards, what is paid and when each step
 * happens. Route describes the stops, Build creates them with bus and HUD, and ServeStop runs a
 * visit from arrival until the controls are back. A visit goes through fade, parking, door
 * opening, exits, boarding, door closing and release, and later tests take parts away to show that
 * the release still comes. Who is aboard is held in the static list
 * BusController::passengersInside, in sitting order, which the exit rule depends on. Times are in
 * game seconds, with a margin of two or three frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameplayTest.h"

using namespace engine;
using gameplay_test::GameplayTest;

namespace {

using Passengers = std::vector<PassengerController*>;

// One stop per entry of `waiting`, whose value is the number of people there. The stops lie 80
// units apart from z = 60, and the end point is one spacing past the last: {5, 3} gives stops at
// 60 and 140 and the end at 220.
scenes::GameplayRouteSpec Route(std::vector<int> waiting, int seats = 20) {
    scenes::GameplayRouteSpec spec;
    spec.seats = seats;
    // The spec's own stops are dropped so that a test has just those it lists.
    spec.stops.clear();
    for (size_t i = 0; i < waiting.size(); ++i)
        spec.stops.push_back({"Stop" + std::to_string(i + 1),
                              "BusStop",
                              {0.0f, 0.0f, 60.0f + 80.0f * static_cast<float>(i)},
                              waiting[i]});
    spec.endPointZ = 60.0f + 80.0f * static_cast<float>(waiting.size());
    return spec;
}

class BusStopCycleTest : public GameplayTest {
  protected:
    /// A whole stop cycle: arrival, exits, boarding, until the controls are back.
    void ServeStop(size_t index) {
        // Stops must be served in a test's chosen order, as passengers seated at one stop are the
        // leavers of the next. A failed assertion here ends the helper and not the test.
        ArriveAt(route.stops[index]);
        ASSERT_TRUE(RunUntilControlsBack()) << "stop " << index << " never gave the controls back";
    }
    Passengers Inside() const {
        // A snapshot in sitting order: it keeps the leavers' pointers after the bus has dropped
        // them from its own list.
        Passengers out;
        for (const auto& p : BusController::passengersInside) out.push_back(p.get());
        return out;
    }
    /// Frames until `done` holds, at most 20 s of game time; the game time it held at.
    template <class Predicate>
    float TimeWhen(Predicate done) {
        const float end = Time::time() + 20.0f;
        while (!done() && Time::time() < end) Step();
        // The condition is asked once more, so running into the time limit is reported as a
        // failure. The returned time is exact to one step.
        EXPECT_TRUE(done());
        return Time::time();
    }
};

constexpr float kFrame = 1.0f / 60.0f;

TEST_F(BusStopCycleTest, TheStopTimelineRunsOnTheEngineClock) {
    Build(Route({5, 3}));
    // The first stop merely fills the bus with five passengers, so the second visit has both exits
    // and boarding to time.
    ServeStop(0);
    const Passengers seated = Inside();
    ASSERT_EQ(seated.size(), 5u);
    const int coins = profile->Coins();

    GameObject* trigger = route.stops[1]->gameObject();
    ArriveAt(route.stops[1]);
    EXPECT_EQ(Count("Triggered: " + trigger->name), 1);
    EXPECT_TRUE(hud->Fader->activeSelf());
    EXPECT_FALSE(hud->BusControls->activeSelf());
    // The body stays under physics for the first second and is then held still, placed exactly on
    // the stop's trigger.
    EXPECT_FALSE(body->isKinematic());

    // The extra frame puts the check just past the moment; the check at 4 s less a frame, further
    // down, looks just before one.
    RunUntilSinceArrival(1.0f + kFrame);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(bus->transform()->position(), trigger->transform()->position());
    EXPECT_EQ(DoorState(), "Close");

    RunUntilSinceArrival(2.0f + kFrame);
    EXPECT_EQ(DoorState(), "Open");
    RunUntilSinceArrival(4.0f - kFrame);
    EXPECT_EQ(Seated(), 5);

    // The first, third and fifth to have sat down leave, one per frame, each paying as it sets
    // off; the second and fourth keep their seats and their order.
    const float firstExit = TimeWhen([&] { return Seated() == 4; });
    EXPECT_NEAR(firstExit - arrival, 4.0f, 2.0f * kFrame);
    EXPECT_TRUE(seated[0]->isExitingBus);
    EXPECT_EQ(profile->Coins(), coins + 10);
    Step();
    EXPECT_TRUE(seated[2]->isExitingBus);
    EXPECT_EQ(profile->Coins(), coins + 20);
    Step();
    const float lastExit = Time::time();
    EXPECT_TRUE(seated[4]->isExitingBus);
    EXPECT_EQ(profile->Coins(), coins + 30);
    // Positions 0, 2 and 4 have left, so the list closes up to the old positions 1 and 3 in the
    // same order.
    EXPECT_EQ(Inside(), (Passengers{seated[1], seated[3]}));
    EXPECT_FALSE(seated[1]->isExitingBus);
    EXPECT_FALSE(seated[3]->isExitingBus);

    // Boarding begins 1 s after the last exit began, with the stop camera.
    const float boarding = TimeWhen([&] { return bus->isCinematicActive; });
    // (and one frame: the exit step waits a frame after each leaver)
    EXPECT_NEAR(boarding - lastExit, 1.0f + kFrame, 2.0f * kFrame);
    for (const auto& p : route.stops[1]->passengers) EXPECT_TRUE(p->IsBoarding());

    // The door closes 1.5 s after the last of the three boarders sat, the controls come back
    // 1.5 s after that.
    const float lastSat = TimeWhen([&] { return Seated() == 5; });
    EXPECT_EQ(DoorState(), "Open");
    const float closed = TimeWhen([&] { return DoorState() == "Close"; });
    EXPECT_NEAR(closed - lastSat, 1.5f, 2.0f * kFrame);
    EXPECT_FALSE(hud->BusControls->activeSelf());
    const float back = TimeWhen([&] { return hud->BusControls->activeSelf(); });
    EXPECT_NEAR(back - closed, 1.5f, 2.0f * kFrame);
    EXPECT_FALSE(bus->isCinematicActive);
    EXPECT_FALSE(bus->cinematicCamera->gameObject()->activeSelf());
    EXPECT_FALSE(body->isKinematic());
    // The served stop is switched off so that it does not trigger again at once, and the one
    // before is switched back on.
    EXPECT_TRUE(route.stops[0]->gameObject()->activeSelf()) << "the stop before is re-armed";
    EXPECT_FALSE(trigger->activeSelf());
    EXPECT_EQ(log.Errors(), 0);
}

struct ExitCase {
    int seated;
    std::vector<int> leavers;  ///< positions in the sitting order
};

class ExitRuleTest : public BusStopCycleTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitRuleTest, HalfTheSeatedRoundedUpLeaveFromTheFirstEveryOther) {
    const ExitCase& c = GetParam();
    // Nobody waits at the second stop, so whoever is aboard after it was aboard before.
    Build(Route({c.seated, 0}));
    ServeStop(0);
    const Passengers seated = Inside();
    ASSERT_EQ(static_cast<int>(seated.size()), c.seated);
    const int coins = profile->Coins();
    ServeStop(1);
    Passengers expectedStaying;
    for (int i = 0; i < c.seated; ++i) {
        const bool leaves = std::find(c.leavers.begin(), c.leavers.end(), i) != c.leavers.end();
        EXPECT_EQ(seated[static_cast<size_t>(i)]->isInBus, !leaves) << "position " << i;
        // Built in sitting order, so the comparison below also fails if the stayers change places.
        if (!leaves) expectedStaying.push_back(seated[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(Inside(), expectedStaying);
    // The fare of 10 is paid by leavers; the coins are read after boarding, so boarding does not
    // enter the sum.
    EXPECT_EQ(profile->Coins(), coins + 10 * static_cast<int>(c.leavers.size()));
}

// n / 2 rounded up gives 1, 1, 2, 2 and 3 leavers for 1 to 5 seated; even and odd counts are both
// covered, down to a single passenger.
INSTANTIATE_TEST_SUITE_P(SeatedCounts, ExitRuleTest,
                         ::testing::Values(ExitCase{1, {0}}, ExitCase{2, {0}}, ExitCase{3, {0, 2}},
                                           ExitCase{4, {0, 2}}, ExitCase{5, {0, 2, 4}}));

TEST_F(BusStopCycleTest, LeaversStandAtTheServedStopAsTheyStoodAtTheirFirst) {
    Build(Route({1, 0}));
    PassengerController* rider = route.stops[0]->passengers[0].get();
    // The local pose is taken before boarding. At the served stop the rider gets a new parent but
    // the same local pose, and so stands there as it stood at the first.
    const Vector3 startLocal = rider->transform()->localPosition();
    const Quaternion startRotation = rider->transform()->localRotation();
    ServeStop(0);
    EXPECT_FLOAT_EQ(Capacity(), 1.0f / 20.0f);
    // While seated, the passenger's own object is off and the object at its seat is on; leaving
    // swaps the two back.
    EXPECT_TRUE(rider->seatPosition->gameObject()->activeSelf());
    EXPECT_FALSE(rider->gameObject()->activeSelf());

    ArriveAt(route.stops[1]);
    // Exits start 4 s after arrival, and two frames more make sure that the single leaver has set
    // off.
    RunUntilSinceArrival(4.0f + 2.0f * kFrame);
    EXPECT_TRUE(rider->isExitingBus);
    EXPECT_TRUE(rider->gameObject()->activeSelf());
    EXPECT_FALSE(rider->seatPosition->gameObject()->activeSelf());
    EXPECT_TRUE(hud->CoinParticleImage->activeSelf());
    // The gauge waits for the leaver to be out.
    EXPECT_FLOAT_EQ(Capacity(), 1.0f / 20.0f);
    while (rider->isExitingBus) Step();
    EXPECT_FLOAT_EQ(Capacity(), 0.0f);
    EXPECT_FALSE(hud->CoinParticleImage->activeSelf());
    EXPECT_EQ(rider->transform()->parent(), route.stops[1]->transform()->parent());
    EXPECT_EQ(rider->transform()->localPosition(), startLocal);
    EXPECT_EQ(rider->transform()->localRotation(), startRotation);
    EXPECT_EQ(rider->animator->GetCurrentAnimatorStateInfo().name, "idle1");
    EXPECT_TRUE(RunUntilControlsBack());
}

TEST_F(BusStopCycleTest, ASecondKindStopSendsLeaversToItsOwnGroup) {
    scenes::GameplayRouteSpec spec = Route({2, 0});
    // A third stop with the other tag, at z = 200, between the second stop at 140 and the end
    // point at 220.
    spec.stops.push_back({"Terminal", "BusStop2", {0.0f, 0.0f, 200.0f}, 0});
    Build(spec);
    ServeStop(0);
    // One of two leaves at the second stop, seated[0]; the remaining one, seated[1], leaves at the
    // terminal. That gives a leaver for each group.
    const Passengers seated = Inside();
    ServeStop(1);
    ArriveAt(route.stops[2]);
    // A BusStop2 visit runs the cycle without becoming the current stop, so the second stop stays
    // current and the first remains armed.
    EXPECT_EQ(bus->currentStop.get(), route.stops[1]->gameObject()) << "BusStop2 keeps the stops";
    EXPECT_EQ(Count("Triggered: " + route.stops[2]->gameObject()->name), 0);
    ASSERT_TRUE(RunUntilControlsBack());
    while (seated[1]->isExitingBus) Step();
    EXPECT_EQ(seated[0]->transform()->parent(), route.stops[1]->transform()->parent());
    EXPECT_EQ(seated[1]->transform()->parent(), route.stops[2]->transform()->parent());
    EXPECT_FALSE(route.stops[2]->gameObject()->activeSelf());
    EXPECT_TRUE(route.stops[0]->gameObject()->activeSelf());
}

TEST_F(BusStopCycleTest, OnlyFreeSeatsAreGivenAndTheRestKeepWaiting) {
    // Five people wait for four seats, so the fifth has to be left over.
    Build(Route({5, 0}, 4));
    ServeStop(0);
    const auto& waiting = route.stops[0]->passengers;
    EXPECT_EQ(Seated(), 4);
    EXPECT_FLOAT_EQ(Capacity(), 1.0f);
    std::vector<Transform*> seats;
    for (int i = 0; i < 4; ++i)
        seats.push_back(waiting[static_cast<size_t>(i)]->seatPosition.get());
    // Seats are handed out from index 1 on and wrap round: passenger i gets seat (i + 1) % 4, so
    // the fourth gets seat 0.
    EXPECT_EQ(seats,
              (std::vector<Transform*>{
                  bus->PassengersOnSeat[1]->transform(), bus->PassengersOnSeat[2]->transform(),
                  bus->PassengersOnSeat[3]->transform(), bus->PassengersOnSeat[0]->transform()}));
    PassengerController* left = waiting[4].get();
    EXPECT_FALSE(left->isInBus);
    EXPECT_FALSE(left->IsBoarding());
    EXPECT_EQ(left->transform()->parent(), route.stops[0]->transform()->parent());

    // Two leave at the next stop; their seats are free again for the next boarders.
    ServeStop(1);
    // Four seated rounded up by half means two leave; 2 of 4 seats reads 0.5, so the freed seats
    // count again.
    EXPECT_EQ(Seated(), 2);
    EXPECT_FLOAT_EQ(Capacity(), 0.5f);
}

TEST_F(BusStopCycleTest, TheGaugeReadsSeatedOverSeats) {
    Build(Route({3}, 12));
    ServeStop(0);
    // 3 / 12 = 0.25, which also shows that the gauge uses the bus's own number of seats.
    EXPECT_FLOAT_EQ(Capacity(), 0.25f);
}

TEST_F(BusStopCycleTest, AStopWithNobodyToBoardClosesTheDoorAndGivesTheControlsBack) {
    Build(Route({0}));
    ArriveAt(route.stops[0]);
    EXPECT_TRUE(RunUntilControlsBack());
    // 7.1 s in all. The two waits of 1.5 s are the door's and the controls', as in a visit with
    // boarders; here the first cannot wait for someone to sit.
    EXPECT_NEAR(Time::time() - arrival, 4.1f + 1.5f + 1.5f, 3.0f * kFrame);
    EXPECT_EQ(DoorState(), "Close");
    EXPECT_FALSE(body->isKinematic());
    // A visit without boarders does not count towards the interstitials.
    EXPECT_EQ(bus->adsCounter, 0);
}

TEST_F(BusStopCycleTest, AVisitWhoseBoardersAreAllRefusedStillEnds) {
    Build(Route({2, 0}));
    ServeStop(0);
    const Passengers seated = Inside();
    // The second stop lists the same two passengers, who are aboard.
    route.stops[1]->passengers = route.stops[0]->passengers;
    ArriveAt(route.stops[1]);
    ASSERT_TRUE(RunUntilControlsBack());
    // The first to have sat left; the second, still aboard, is refused once.
    PassengerController* stayed = seated[1];
    EXPECT_TRUE(stayed->isInBus);
    // Exactly one line: the refusal is not repeated while the visit runs on, and it must not leave
    // the door waiting for a boarder who will not come.
    EXPECT_EQ(Count("Passenger " + stayed->gameObject()->name +
                    " cannot board: inactive or already in bus."),
              1);
    EXPECT_FALSE(body->isKinematic());
}

TEST_F(BusStopCycleTest, TheDoorWaitsForTheLastBoarderToSitWhoeverItIs) {
    Build(Route({4}));
    const auto& waiting = route.stops[0]->passengers;
    // The stop's last entry is the first to sit: it must not close the door for the others.
    waiting[3]->startDelay = 0.5f;
    waiting[3]->walkSpeed = 2.0f;
    for (int i = 0; i < 3; ++i) {
        waiting[static_cast<size_t>(i)]->startDelay = 2.0f;
        waiting[static_cast<size_t>(i)]->walkSpeed = 1.0f;
    }
    ArriveAt(route.stops[0]);
    const float lastSat = TimeWhen([&] { return Seated() == 4; });
    EXPECT_EQ(BusController::passengersInside.front().get(), waiting[3].get());
    EXPECT_EQ(DoorState(), "Open");
    const float closed = TimeWhen([&] { return DoorState() == "Close"; });
    EXPECT_NEAR(closed - lastSat, 1.5f, 2.0f * kFrame);
    EXPECT_TRUE(RunUntilControlsBack());
    // Once the visit is over, none of the four may still carry the last passenger's action into a
    // later ride.
    for (const auto& p : waiting) EXPECT_FALSE(p->LastPassengerAction);
}

TEST_F(BusStopCycleTest, TheFirstAndEverySecondStopWithBoardersShowAnInterstitial) {
    StartUp();
    Build(Route({1, 0, 1, 1, 1}));
    // Just stops with boarders count. Stop 1 is the first and shows an ad, stop 2 has none
    // waiting, stop 3 is the second, stop 4 the third and shows the next ad, stop 5 the fourth.
    const int expected[] = {1, 1, 1, 2, 2};
    for (size_t i = 0; i < 5; ++i) {
        ServeStop(i);
        EXPECT_EQ(adsShown, expected[i]) << "after stop " << i + 1;
    }
    EXPECT_EQ(bus->adsCounter, 4);
}

TEST_F(BusStopCycleTest, WithoutTheAdsServiceTheStopsGoOnWithoutAds) {
    Build(Route({1, 1}));
    ServeStop(0);
    ServeStop(1);
    EXPECT_EQ(adsShown, 0);
    // The visits are counted even when there is no service to show an ad.
    EXPECT_EQ(bus->adsCounter, 2);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(BusStopCycleTest, TheEndPointShowsOneInterstitialAndTheWinPanelOnce) {
    StartUp();
    Build();
    ASSERT_TRUE(hud->BusControls->activeSelf());
    const float endZ = route.endPoint->transform()->position().z;
    // The bus is first set 20 units short of the end and then onto it, so that each pass enters
    // the end point anew; without the step outside, the second pass could not show that a repeat
    // is ignored.
    auto driveThrough = [&] {
        bus->transform()->SetPosition({0.0f, 0.6f, endZ - 20.0f});
        StepFor(0.2f);
        bus->transform()->SetPosition({0.0f, 0.6f, endZ});
        StepFor(0.5f);
    };
    driveThrough();
    EXPECT_TRUE(hud->WinPanel->activeSelf());
    EXPECT_EQ(adsShown, 1);
    EXPECT_TRUE(hud->BusControls->activeSelf()) << "the bus can still be driven";
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // Hidden by hand, so a second win would show up as the panel coming back.
    hud->WinPanel->SetActive(false);
    driveThrough();
    EXPECT_FALSE(hud->WinPanel->activeSelf()) << "the route ends once";
    EXPECT_EQ(adsShown, 1);
}

struct MissingPart {
    const char* name;
    // A plain function pointer; the lambdas below convert to it because they capture nothing.
    void (*remove)(BusController& bus);
    const char* error;
};

class UnauthoredPartTest : public BusStopCycleTest,
                           public ::testing::WithParamInterface<MissingPart> {};

TEST_P(UnauthoredPartTest, IsAnErrorLineAndTheCycleStillEndsWithTheControlsBack) {
    Build(Route({2}));
    // The part is removed after Build and before the arrival, so the cycle itself meets the gap.
    GetParam().remove(*bus);
    ArriveAt(route.stops[0]);
    EXPECT_TRUE(RunUntilControlsBack());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(Seated(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().error));
}

// A door without an animator and no door at all must both end in the same error line, though the
// check for each meets a different missing object.
INSTANTIATE_TEST_SUITE_P(
    Parts, UnauthoredPartTest,
    ::testing::Values(MissingPart{"NoStopCamera",
                                  [](BusController& b) { b.cinematicCamera.reset(); },
                                  "BusController: CityBus0 has no stop camera"},
                      MissingPart{"NoDoorAnimator",
                                  [](BusController& b) {
                                      Object::DestroyImmediate(b.BusDoor->GetComponent<Animator>());
                                  },
                                  "BusController: CityBus0 has no door animator"},
                      MissingPart{"NoDoor", [](BusController& b) { b.BusDoor.reset(); },
                                  "BusController: CityBus0 has no door animator"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusStopCycleTest, WithoutTheHudTheCycleIsErrorLinesAndStillReleasesTheBus) {
    scenes::GameplayRouteSpec spec = Route({1});
    spec.hud = false;
    Build(spec);
    ArriveAt(route.stops[0]);
    const float end = Time::time() + 20.0f;
    // There are no HUD controls to wait for, so the end is read from the bus. The seated count is
    // needed as well: right after the arrival the body is not yet held and no camera is on, so the
    // other two conditions alone would end the loop at once.
    while ((Seated() < 1 || body->isKinematic() || bus->isCinematicActive) && Time::time() < end)
        Step();
    EXPECT_EQ(Seated(), 1);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(bus->isCinematicActive);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BusController: no HUD for the stop's fade"));
}

TEST_F(BusStopCycleTest, ABusWithoutSeatsTakesNobodyAndLeavesTheStop) {
    Build(Route({2}, 0));
    // The missing seats are reported by the time Build returns, before any stop is reached.
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "BusController: CityBus0 has no seats; nobody boards"));
    ArriveAt(route.stops[0]);
    EXPECT_TRUE(RunUntilControlsBack());
    EXPECT_EQ(Seated(), 0);
    // Zero seated over zero seats has to read as 0; a plain float division would give NaN.
    EXPECT_FLOAT_EQ(Capacity(), 0.0f);
}

}  // namespace
