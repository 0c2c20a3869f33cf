/*
 * Times three math operations: rotating a vector by a quaternion, composing a position, rotation
 * and scale matrix, and evaluating a keyed curve.
 */
#include <benchmark/benchmark.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"

using engine::AnimationCurve;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace {

void QuaternionRotateVector(benchmark::State& state) {
    Quaternion q = Quaternion::Euler(12, 34, 56);
    Vector3 v{1, 2, 3};
    for (auto _ : state) {
        // The result feeds the next rotation, so the iterations form a dependency chain; a
        // rotation keeps the length, so v stays bounded apart from rounding.
        v = q * v;
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(QuaternionRotateVector);

void MatrixTRS(benchmark::State& state) {
    Vector3 position{1, 2, 3}, scale{1, 2, 1};
    Quaternion rotation = Quaternion::Euler(10, 20, 30);
    for (auto _ : state) {
        Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
        benchmark::DoNotOptimize(m);
        // A changing input keeps the matrix from being computed once outside the loop.
        position.x += 1e-3f;
    }
}
BENCHMARK(MatrixTRS);

// A friction-curve sized curve, sampled across its whole range.
void AnimationCurveEvaluate(benchmark::State& state) {
    AnimationCurve curve{{0, 0, 0, 4},
                         {0.2f, 1, 0, 0},
                         {0.5f, 0.8f, -0.5f, -0.5f},
                         {1, 0.6f, 0, 0},
                         {2, 0.5f, 0, 0}};
    float t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        t += 0.01f;
        // Wraps from past the last key (2) to before the first (0), so out-of-range times are
        // sampled too.
        if (t > 2.2f) t = -0.1f;
    }
}
BENCHMARK(AnimationCurveEvaluate);

}  // namespace

BENCHMARK_MAIN();
