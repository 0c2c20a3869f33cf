/*
 * Stores trail sections in a ring and turns them into mesh quads. AddSkidMark writes a section and
 * raises `updated`; LateUpdate first takes in a finished worker build, then starts at most one new
 * build from the current ring. DrawRaw and Draw both rely on BuildArrays and end in Apply: the
 * first at once on the live ring, the second on a copy whose result CollectDraw picks up in a
 * later frame. Awake has to come first, as it sizes the ring and creates the build data and the
 * task.
 */
#include "Motadrive/Scripts/Others/MOTA_Skidmarks.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"

using namespace engine;

namespace {
constexpr float kZeroSqr = 1e-10f;
constexpr float kMaxSegment = 10.0f;  ///< m; a longer gap (a teleport) draws no quad

bool IsZero(const Vector3& v) {
    return v.sqrMagnitude() < kZeroSqr;
}

// Maps a running number to its place in the ring. With 1024 slots, 1030 lands in slot 6. `%` keeps
// the sign in C++, so -1 would stay -1 without the correction; it becomes 1023.
int Slot(int number, int maxMarks) {
    const int slot = number % maxMarks;
    return slot < 0 ? slot + maxMarks : slot;
}
}  // namespace

int MOTA_Skidmarks::AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity,
                                float width, int lastIndex) {
    // Covers a call before Awake, when the ring is still empty, and keeps Slot from dividing by
    // zero.
    if (skidmarks.empty() || maxMarks <= 0) return -1;
    if (intensity > 1.0f) intensity = 1.0f;
    // The refusals come before anything is written, so a refused mark leaves the ring and
    // `numMarks` alone and only ends the caller's trail.
    if (intensity < 0.0f) return -1;
    if (IsZero(pos) || IsZero(normal)) return -1;
    // A running number from before a clean names a section that is gone: start a new trail.
    if (lastIndex >= numMarks) lastIndex = -1;
    if (lastIndex > 0) {
        const MarkSection& prev = skidmarks[static_cast<size_t>(Slot(lastIndex, maxMarks))];
        // Too close to the previous section: the old number goes back unchanged, so the trail
        // continues from the same section and a slow wheel does not use up the ring.
        if ((pos - prev.pos).sqrMagnitude() < minDistance) return lastIndex;
    }
    // Once the ring is full this overwrites the oldest section: with 1024 slots, section 1024
    // replaces section 0.
    MarkSection& cur = skidmarks[static_cast<size_t>(Slot(numMarks, maxMarks))];
    cur.pos = pos + normal * groundOffset;
    cur.normal = normal;
    cur.intensity = intensity;
    cur.lastIndex = lastIndex;
    if (lastIndex != -1) {
        MarkSection& last = skidmarks[static_cast<size_t>(Slot(lastIndex, maxMarks))];
        const Vector3 dir = cur.pos - last.pos;
        // The cross product of travel and ground normal points sideways along the ground; each
        // edge lies half the width from the centre, 0.1 m for a width of 0.2.
        Vector3 x = Vector3::Cross(dir, normal);
        const float length = x.magnitude();
        // Travel along the normal, or none at all, has no sideways direction; a zero vector puts
        // both edges on the centre instead of dividing by almost zero.
        x = length > 1e-5f ? x / length : Vector3::zero();
        cur.tangent = Vector4(x, 1.0f);
        cur.posl = cur.pos + x * width * 0.5f;
        cur.posr = cur.pos - x * width * 0.5f;
        if (last.lastIndex == -1) {
            last.tangent = cur.tangent;
            last.posl = cur.posl;
            last.posr = cur.posr;
        }
    }
    updated = true;
    // The number handed out is the running one, not the slot, which lets BuildArrays tell whether
    // a previous section has been overwritten since.
    return numMarks++;
}

void MOTA_Skidmarks::Clean() {
    updated = true;
    // The old sections stay in memory, but BuildArrays reads no more than `numMarks` slots, so the
    // next rebuild yields empty arrays.
    numMarks = 0;
}

// Static, with all input passed in, so the worker never touches the component. It counts the
// segments first to size the arrays, then fills them in a second pass.
void MOTA_Skidmarks::BuildArrays(const std::vector<MarkSection>& ring, int numMarks, int maxMarks,
                                 MeshArrays& arrays) {
    const int slots = std::min({numMarks, maxMarks, static_cast<int>(ring.size())});
    auto counted = [&](const MarkSection& s) {
        // A section makes a quad only if its previous one is still in the ring. With 1024 slots
        // and 1030 sections added, number 5 has been overwritten by 1029, so a section following
        // it is left out. The test for -1 is needed on its own: with few sections the limit is far
        // below -1.
        return s.lastIndex != -1 && s.lastIndex > numMarks - maxMarks;
    };
    int segments = 0;
    for (int s = 0; s < slots; ++s) segments += counted(ring[static_cast<size_t>(s)]) ? 1 : 0;
    // Every entry is written afresh: a skipped quad must be zero, not the last build's.
    const auto vertexCount = static_cast<size_t>(segments) * 4;
    arrays.vertices.assign(vertexCount, Vector3::zero());
    arrays.normals.assign(vertexCount, Vector3::zero());
    arrays.tangents.assign(vertexCount, Vector4());
    arrays.colors.assign(vertexCount, Color(0.0f, 0.0f, 0.0f, 0.0f));
    arrays.uv.assign(vertexCount, Vector2());
    arrays.triangles.assign(static_cast<size_t>(segments) * 6, 0);
    int q = 0;
    for (int s = 0; s < slots; ++s) {
        const MarkSection& cur = ring[static_cast<size_t>(s)];
        if (!counted(cur)) continue;
        const MarkSection& last = ring[static_cast<size_t>(Slot(cur.lastIndex, maxMarks))];
        if (!IsZero(last.pos) && !IsZero(last.normal) &&
            Vector3::Distance(last.pos, cur.pos) < kMaxSegment) {
            const auto v = static_cast<size_t>(q) * 4;
            arrays.vertices[v] = last.posl;
            arrays.vertices[v + 1] = last.posr;
            arrays.vertices[v + 2] = cur.posl;
            arrays.vertices[v + 3] = cur.posr;
            arrays.normals[v] = arrays.normals[v + 1] = last.normal;
            arrays.normals[v + 2] = arrays.normals[v + 3] = cur.normal;
            arrays.tangents[v] = arrays.tangents[v + 1] = last.tangent;
            arrays.tangents[v + 2] = arrays.tangents[v + 3] = cur.tangent;
            arrays.colors[v] = arrays.colors[v + 1] = Color(0.0f, 0.0f, 0.0f, last.intensity);
            arrays.colors[v + 2] = arrays.colors[v + 3] = Color(0.0f, 0.0f, 0.0f, cur.intensity);
            arrays.uv[v] = {0.0f, 0.0f};
            arrays.uv[v + 1] = {1.0f, 0.0f};
            arrays.uv[v + 2] = {0.0f, 1.0f};
            arrays.uv[v + 3] = {1.0f, 1.0f};
            const int b = q * 4;
            // Two triangles sharing the diagonal b+1 to b+2. For the third quad b is 8, giving 8,
            // 10, 9 and 10, 11, 9.
            const int triangle[6] = {b, b + 2, b + 1, b + 2, b + 3, b + 1};
            std::copy(std::begin(triangle), std::end(triangle),
                      arrays.triangles.begin() + static_cast<std::ptrdiff_t>(q) * 6);
        }
        // Advances even when the quad was skipped, so the fill matches the count above. The
        // skipped quad's indices all stay 0 and its triangles have no area.
        ++q;
    }
}

void MOTA_Skidmarks::Reserve(MeshArrays& arrays) const {
    // Four vertices and six indices per section: a ring of 1024 needs room for 4096 and 6144, and
    // a build never makes more quads than there are slots.
    const auto vertices = static_cast<size_t>(maxMarks) * 4;
    arrays.vertices.reserve(vertices);
    arrays.normals.reserve(vertices);
    arrays.tangents.reserve(vertices);
    arrays.colors.reserve(vertices);
    arrays.uv.reserve(vertices);
    arrays.triangles.reserve(static_cast<size_t>(maxMarks) * 6);
}

void MOTA_Skidmarks::Apply() {
    if (!mesh) return;
    mesh->SwapArrays(_build->arrays);
    // The mesh's old arrays come back for the next build: room for a full ring in both sets
    // means no build ever allocates, however full the ring gets.
    Reserve(_build->arrays);
}

void MOTA_Skidmarks::DrawRaw() {
    if (!mesh) return;
    BuildArrays(skidmarks, numMarks, maxMarks, _build->arrays);
    Apply();
}

void MOTA_Skidmarks::Draw() {
    Build& build = *_build;
    // The copy is taken before the task starts, so AddSkidMark can go on changing the live ring
    // while the worker reads its own. LateUpdate calls this only when the previous run has
    // completed, otherwise the worker's input would change under it.
    build.ring = skidmarks;  // same size every time: copied into the storage it has
    build.numMarks = numMarks;
    build.maxMarks = maxMarks;
    asyncDrawing = cancellationTokenSource.Start();
}

void MOTA_Skidmarks::CollectDraw() {
    if (!asyncDrawing || !cancellationTokenSource.IsCompleted()) return;
    asyncDrawing = false;
    if (!cancellationTokenSource.IsCancelled()) Apply();
}

void MOTA_Skidmarks::Awake() {
    transform()->SetPositionAndRotation(Vector3::zero(), Quaternion::identity());
    if (maxMarks <= 0) {
        Debug::LogError("MOTA_Skidmarks on " + gameObject()->name + " needs maxMarks above 0");
        maxMarks = 1;
    }
    skidmarks.assign(static_cast<size_t>(maxMarks), MarkSection{});
    meshFilter = GetComponent<MeshFilter>();
    if (meshFilter) {
        mesh = meshFilter->mesh();
        if (mesh) mesh->MarkDynamic();
    } else {
        Debug::LogError("MOTA_Skidmarks on " + gameObject()->name + " has no MeshFilter");
    }
    _build = std::make_shared<Build>();
    _build->ring.reserve(skidmarks.size());
    Reserve(_build->arrays);
    // The lambda holds its own share of the build data and not `this`, so a run that outlasts the
    // component still has valid storage. Cancellation is only looked at before the build begins; a
    // build under way runs to its end.
    cancellationTokenSource = RepeatingTask([build = _build](CancellationToken token) {
        if (token.IsCancellationRequested()) return;
        BuildArrays(build->ring, build->numMarks, build->maxMarks, build->arrays);
    });
    asyncDrawing = false;
    updated = false;
}

void MOTA_Skidmarks::OnEnable() {
    updated = false;
    asyncDrawing = false;
}

void MOTA_Skidmarks::OnDisable() {
    // A build still running would be applied after the mark was switched off.
    cancellationTokenSource.Cancel();
    updated = false;
    asyncDrawing = false;
}

void MOTA_Skidmarks::LateUpdate() {
    // Comes first so that a finished build reaches the mesh before a new one refills the same
    // arrays.
    CollectDraw();
    if (!updated) return;
    // One build of the mesh at a time: while the worker still fills the arrays, even a
    // cancelled build, the request is kept for a later frame, never lost.
    if (!cancellationTokenSource.IsCompleted()) return;
    updated = false;
    MOTA_SceneManager* scene = MOTA_SceneManager::Instance();
    if (!scene || !scene->mutlithreadingSupported) {
        DrawRaw();
        return;
    }
    Draw();
}

void MOTA_Skidmarks::OnDestroy() {
    cancellationTokenSource.Cancel();
}
