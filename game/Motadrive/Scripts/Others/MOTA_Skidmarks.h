#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Tasks.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class Mesh;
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
    struct MeshArrays {
        std::vector<engine::Vector3> vertices;
        std::vector<engine::Vector3> normals;
        std::vector<engine::Vector4> tangents;
        std::vector<engine::Color> colors;
        std::vector<engine::Vector2> uv;
        std::vector<int> triangles;
    };

    engine::TaskHandle cancellationTokenSource;  ///< the running worker build, cancelled on destroy
    bool asyncDrawing = false;                   ///< a worker build is running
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

    /// The mesh arrays for a ring holding `numMarks` sections; touches nothing else.
    static MeshArrays BuildArrays(const std::vector<MarkSection>& ring, int numMarks, int maxMarks);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void DrawRaw();
    void Draw();
    void Apply(MeshArrays arrays);
    /// A request that came while a build ran: served as soon as that build is applied.
    bool _pendingRebuild = false;
};
