#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Tasks.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/render/Mesh.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class MeshFilter;
}  // namespace engine

/// One ground's skid marks: a fixed ring of mark sections, two consecutive sections of a trail
/// making one quad. The object stays at the world origin, so sections and vertices are world
/// coordinates. A changed ring is rebuilt after the frame, on a worker task when the scene
/// supports them, and the main thread applies the arrays.
class MOTA_Skidmarks : public MOTA_GenericComponent {
  public:
    struct MarkSection {
        engine::Vector3 pos;     ///< m, world
        engine::Vector3 normal;  ///< unit
        engine::Vector4 tangent;
        engine::Vector3 posl;    ///< m, world, left edge
        engine::Vector3 posr;    ///< m, world, right edge
        float intensity = 0.0f;  ///< [0, 1]
        int lastIndex = 0;       ///< running number of the trail's previous section; -1 starts one
    };

    /// The arrays of one build, filled off the live ring.
    using MeshArrays = engine::MeshArrays;

    /// The worker build, cancelled when the mark is destroyed; made once and started again for
    /// every later rebuild without allocating.
    engine::RepeatingTask cancellationTokenSource;
    bool asyncDrawing = false;  ///< a worker build is running and its arrays are wanted
    engine::Ref<engine::MeshFilter> meshFilter;
    std::shared_ptr<engine::Mesh> mesh;
    int maxMarks = 1024;         ///< ring size in sections
    float groundOffset = 0.02f;  ///< m a section is lifted along the ground normal
    float minDistance = 0.1f;    ///< m², least squared distance to the trail's previous section
    int numMarks = 0;            ///< sections added since the last clean
    std::vector<MarkSection> skidmarks;
    bool updated = false;

    /// The running number to pass with the trail's next section, or -1 (start a new trail).
    int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float intensity,
                    float width, int lastIndex);
    void Clean();

    /// Fills `arrays` for a ring holding `numMarks` sections, reusing their storage; touches
    /// nothing else.
    static void BuildArrays(const std::vector<MarkSection>& ring, int numMarks, int maxMarks,
                            MeshArrays& arrays);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    /// What a build reads and writes: on the worker path a copy of the ring taken on the main
    /// thread; on both paths the arrays, swapped with the mesh's own when applied, so the two
    /// sets keep their storage from build to build. Shared with the worker, which may outlive
    /// the mark.
    struct Build {
        std::vector<MarkSection> ring;
        int numMarks = 0;
        int maxMarks = 0;
        MeshArrays arrays;
    };

    void DrawRaw();
    void Draw();
    /// A finished worker build is applied unless it was cancelled meanwhile.
    void CollectDraw();
    void Apply();
    /// Room for a full ring's quads.
    void Reserve(MeshArrays& arrays) const;
    std::shared_ptr<Build> _build;
};
