/*
 * Draws integers, floats, directions and rotations from one generator state shared by the whole
 * program. Every draw goes through Next(), which advances g_state, so a result depends on the seed
 * and on how many draws came before it. Saving state() and handing it to SetState() later replays
 * the same sequence.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {

// Advances x through the reference, so two calls in a row give two different words.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

Random::State Seeded(int seed) {
    // The step through 32 unsigned bits stops sign extension: seed -1 becomes 0xffffffff, not 64
    // set bits.
    std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
    Random::State s{SplitMix(x), SplitMix(x)};
    // xorshift128+ must never hold an all-zero state.
    if (s.s0 == 0 && s.s1 == 0) s.s1 = 1;
    return s;
}

Random::State g_state = Seeded(0);

std::uint64_t Next() {
    std::uint64_t a = g_state.s0;
    const std::uint64_t b = g_state.s1;
    g_state.s0 = b;
    a ^= a << 23;
    g_state.s1 = a ^ b ^ (a >> 17) ^ (b >> 26);
    return g_state.s1 + b;
}

// Uniform in [0, 1) with 24 bits, the full precision of a float mantissa.
float NextUnitExclusive() {
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace

void Random::InitState(int seed) {
    g_state = Seeded(seed);
}

Random::State Random::state() {
    return g_state;
}

void Random::SetState(State s) {
    if (s.s0 == 0 && s.s1 == 0) s.s1 = 1;
    g_state = s;
}

float Random::value() {
    // Dividing by 2^24 - 1 makes 1.0 reachable, unlike NextUnitExclusive(), whose divisor is 2^24.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777215.0f);
}

int Random::Range(int min, int max) {
    // An empty or reversed range returns min without a draw, so the sequence does not advance.
    if (max <= min) return min;
    // Widened before subtracting, because INT_MAX - INT_MIN would overflow an int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely; it retries less than half the time.
    std::uint64_t limit = (0x100000000ull / span) * span;
    std::uint64_t r;
    do {
        // For span 10 the limit is 4294967290; the six draws above that would favour the
        // remainders 0 to 5.
        r = Next() >> 32;
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector3 Random::onUnitSphere() {
    float z = 2.0f * NextUnitExclusive() - 1.0f;
    float angle = 2.0f * Mathf::PI * NextUnitExclusive();
    float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: a draw of
    // 0.125 gives radius 0.5.
    return onUnitSphere() * std::cbrt(value());
}

Vector2 Random::insideUnitCircle() {
    float angle = 2.0f * Mathf::PI * NextUnitExclusive();
    // Area grows with the square of the radius: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Quaternion Random::rotation() {
    // Uniform unit quaternion from three uniforms (subgroup algorithm).
    float u1 = NextUnitExclusive(), u2 = NextUnitExclusive(), u3 = NextUnitExclusive();
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    float t2 = 2.0f * Mathf::PI * u2, t3 = 2.0f * Mathf::PI * u3;
    return Quaternion(a * std::sin(t2), a * std::cos(t2), b * std::sin(t3), b * std::cos(t3))
        .normalized();
}

}  // namespace engine
