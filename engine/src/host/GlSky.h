#pragma once
#include <epoxy/gl.h>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"

namespace engine {

/// The sky a camera that clears to its sky shows: a gradient from a pale horizon up to a deep
/// zenith, and a haze below the horizon, drawn as one full-screen triangle behind everything.
/// Fog in the mesh shader fades distant meshes into the horizon colour, so the world meets
/// the sky without a seam.
class GlSky {
  public:
    static constexpr Color kHorizon{0.78f, 0.85f, 0.92f, 1.0f};
    static constexpr Color kZenith{0.30f, 0.52f, 0.85f, 1.0f};
    static constexpr Color kGround{0.55f, 0.58f, 0.6f, 1.0f};
    static constexpr float kFogDensity = 0.0045f;  ///< 1/m, squared-exponential fog

    GlSky();
    ~GlSky();
    GlSky(const GlSky&) = delete;
    GlSky& operator=(const GlSky&) = delete;

    bool ok() const { return program_ != 0; }
    /// Fills the current viewport; `inverseViewProjection` turns clip space back into world
    /// directions. Leaves depth untouched and counts as one draw call.
    void Draw(const Matrix4x4& inverseViewProjection);

  private:
    GLuint program_ = 0, vertexArray_ = 0;
    GLint inverse_ = -1;
};

}  // namespace engine
