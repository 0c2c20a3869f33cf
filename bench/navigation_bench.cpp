// The navigation mesh over the physics bench's town (a 2 km ground with 2,000 kerb boxes at the
// block corners): baking it from the static colliders, and a path query across several blocks
// on the baked mesh.
#include <benchmark/benchmark.h>

#include "../tests/engine/physics/StreetScene.h"
#include "engine/ai/NavMesh.h"
#include "engine/ai/NavMeshGeometry.h"
#include "engine/core/World.h"

using engine::NavMesh;
using engine::NavMeshGeometry;
using engine::Vector3;

namespace {

constexpr int kBoxes = 2000;

/// The town's static colliders; no cars, which would be dynamic bodies and are not baked.
NavMeshGeometry TownGeometry() {
    physics_test::Street street;
    street.Build(0, kBoxes);
    return NavMeshGeometry::FromStaticColliders();
}

void NavMeshBake(benchmark::State& state) {
    engine::World world;
    const NavMeshGeometry geometry = TownGeometry();
    NavMesh mesh;
    for (auto _ : state) benchmark::DoNotOptimize(mesh.Bake(geometry));
    state.counters["tiles"] = mesh.tileCount();
    state.counters["polygons"] = mesh.polygonCount();
}
BENCHMARK(NavMeshBake)->Iterations(3)->Unit(benchmark::kMillisecond);

void NavMeshPathQuery(benchmark::State& state) {
    engine::World world;
    NavMesh mesh;
    if (!mesh.Bake(TownGeometry())) {
        state.SkipWithError("bake failed");
        return;
    }
    engine::NavMeshPath path;
    // From one block corner's kerbs to one six blocks away, threading the kerb rows.
    const Vector3 from(-25, 0, -25), to(215, 0, 195);
    for (auto _ : state) benchmark::DoNotOptimize(mesh.CalculatePath(from, to, path));
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["length_m"] = path.Length();
}
BENCHMARK(NavMeshPathQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
