/*
 * Turns a view's shadows, particles, trails and flares into world-space triangles on the CPU and
 * draws them with one small textured shader. The constructor makes the GL objects; each Draw
 * empties a shared vertex list, lets the Add methods append to it through Quad and Strip, uploads
 * it and issues at most two draw calls. Flares have to be appended last, because a single index
 * splits the list between the two blend modes. Draw expects the meshes' depth to be in place
 * already.
 */
#include "GlEffects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "GlProgram.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// Positions arrive in world space, so there is no model matrix. The input locations must match the
// constructor's attribute pointers.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uDot;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uDot, vUv);
}
)";

constexpr int kDotSize = 32;                 ///< texels of the soft round texture
constexpr float kFlareScreenShare = 0.035f;  ///< glow radius per unit brightness, of the distance
constexpr float kFlareLift = 0.3f;           ///< m towards the eye, clear of the lamp's own mesh

Color32 Bytes(Color c) {
    return Color32(c);
}

// Tint from the first shared material alone; white, which changes nothing when multiplied, if
// there is none.
Color MaterialColor(const Renderer& renderer) {
    const auto& materials = renderer.sharedMaterials();
    return !materials.empty() && materials.front() ? materials.front()->color() : Color::white();
}

}  // namespace

GlEffects::GlEffects() {
    program_ = BuildProgram("effects", kVertexShader, kFragmentShader);
    // Every handle stays 0 after a failed build, which makes ok() false, Draw return at once and
    // the destructor skip its deletes.
    if (!program_) return;
    viewProjection_ = glGetUniformLocation(program_, "uViewProjection");
    glUseProgram(program_);
    // The program keeps this sampler setting, so once is enough as long as Draw binds the texture
    // to unit 0.
    glUniform1i(glGetUniformLocation(program_, "uDot"), 0);

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    // Each pointer call records the buffer bound at that moment in the vertex array, so the buffer
    // is bound first. Its storage comes later, in Draw, under the same name.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);

    // White with an alpha falling smoothly from the centre to nothing at the rim.
    std::vector<std::uint8_t> dot(static_cast<size_t>(kDotSize * kDotSize) * 4, 255);
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            // Maps texel centres to -1 to 1 across the texture: x = 0 gives -0.96875 and x = 31
            // gives 0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / kDotSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kDotSize * 2.0f - 1.0f;
            // The corners lie beyond the rim. Without the limit the squares below would make the
            // alpha rise again there: r near 1.37 would give about 0.77 instead of 0.
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            // Half way out, r = 0.5 gives 0.75 * 0.75 = 0.5625, stored as alpha 143.
            const float a = (1.0f - r * r) * (1.0f - r * r);
            dot[static_cast<size_t>(y * kDotSize + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kDotSize, kDotSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 dot.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlEffects::~GlEffects() {
    if (texture_) glDeleteTextures(1, &texture_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (program_) glDeleteProgram(program_);
}

// Appends two triangles that show the whole texture. The half vectors reach from centre to edge,
// so a quad 2 m wide takes a halfRight 1 m long.
void GlEffects::Quad(const Vector3& center, const Vector3& halfRight, const Vector3& halfUp,
                     Color32 c) {
    const Vector3 ll = center - halfRight - halfUp, lr = center + halfRight - halfUp,
                  ur = center + halfRight + halfUp, ul = center - halfRight + halfUp;
    const Vertex corners[6] = {
        {ll.x, ll.y, ll.z, 0, 0, c.r, c.g, c.b, c.a}, {lr.x, lr.y, lr.z, 1, 0, c.r, c.g, c.b, c.a},
        {ur.x, ur.y, ur.z, 1, 1, c.r, c.g, c.b, c.a}, {ll.x, ll.y, ll.z, 0, 0, c.r, c.g, c.b, c.a},
        {ur.x, ur.y, ur.z, 1, 1, c.r, c.g, c.b, c.a}, {ul.x, ul.y, ul.z, 0, 1, c.r, c.g, c.b, c.a}};
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
}

// Appends one ribbon segment: a0 and a1 are the two edges at its start, b0 and b1 those at its
// end.
void GlEffects::Strip(const Vector3& a0, const Vector3& a1, const Vector3& b0, const Vector3& b1,
                      Color32 ca, Color32 cb) {
    // The ribbon samples the soft texture's centre: solid, its alpha from the colours.
    const Vertex corners[6] = {{a0.x, a0.y, a0.z, 0.5f, 0.5f, ca.r, ca.g, ca.b, ca.a},
                               {a1.x, a1.y, a1.z, 0.5f, 0.5f, ca.r, ca.g, ca.b, ca.a},
                               {b1.x, b1.y, b1.z, 0.5f, 0.5f, cb.r, cb.g, cb.b, cb.a},
                               {a0.x, a0.y, a0.z, 0.5f, 0.5f, ca.r, ca.g, ca.b, ca.a},
                               {b1.x, b1.y, b1.z, 0.5f, 0.5f, cb.r, cb.g, cb.b, cb.a},
                               {b0.x, b0.y, b0.z, 0.5f, 0.5f, cb.r, cb.g, cb.b, cb.a}};
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
}

void GlEffects::AddShadows(const RenderView& view) {
    for (const BlobShadow* shadow : view.shadows) {
        // Written as a negated test so that a NaN opacity is skipped as well.
        if (!shadow || !(shadow->opacity > 0.0f)) continue;
        const Transform* t = shadow->transform();
        Vector3 forward = t->forward();
        forward.y = 0.0f;
        // An object facing straight up or down has no heading once y is dropped; +z stands in, as
        // a zero vector cannot be normalised.
        if (forward.sqrMagnitude() < 1e-6f) forward = {0, 0, 1};
        forward = forward.normalized();
        const Vector3 across{forward.z, 0.0f, -forward.x};
        const Vector3 center = t->position() + Vector3{0.0f, shadow->height, 0.0f};
        const float a = std::clamp(shadow->opacity, 0.0f, 1.0f);
        // Wound to face up: the quad's "up" runs along the heading.
        Quad(center, across * (shadow->size.x * 0.5f), forward * (shadow->size.y * 0.5f),
             Bytes({0.0f, 0.0f, 0.0f, a}));
    }
}

void GlEffects::AddParticlesAndTrails(const RenderView& view, const Vector3& right,
                                      const Vector3& up, const Vector3& eye) {
    for (Renderer* renderer : view.renderers) {
        // A null entry fails both casts and is passed over.
        if (const auto* particles = dynamic_cast<const ParticleSystemRenderer*>(renderer)) {
            const ParticleSystem* system = particles->particleSystem();
            if (!system) continue;
            const Color tint = MaterialColor(*renderer);
            for (const ParticleSystem::Particle& p : system->particles()) {
                // With a 3 s life the factor below stays 1 until 1 s is left, then falls: 0.5 s
                // left gives 0.5. A start lifetime of 0 skips the fade, and with it a division by
                // zero.
                Color c = p.color * tint;
                // Particles fade out over the last part of their life rather than pop.
                if (p.startLifetime > 0.0f)
                    c.a *= std::clamp(p.remainingLifetime / p.startLifetime * 3.0f, 0.0f, 1.0f);
                const float half = p.size * 0.5f;
                Quad(p.position, right * half, up * half, Bytes(c));
            }
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
            const int n = trail->positionCount();
            // One point makes no segment, and n - 1 divides below.
            if (n < 2) continue;
            const Color tint = MaterialColor(*renderer);
            Vector3 previous = trail->GetPosition(0);
            for (int i = 1; i < n; ++i) {
                const Vector3 next = trail->GetPosition(i);
                const Vector3 along = next - previous;
                // Perpendicular to both the segment and the line of sight, which turns the
                // ribbon's flat side to the eye. It vanishes when two points coincide or the
                // segment points at the eye; such a segment is left out and the next starts from
                // its far point.
                Vector3 side = Vector3::Cross(along, eye - previous);
                if (side.sqrMagnitude() < 1e-10f) {
                    previous = next;
                    continue;
                }
                side = side.normalized();
                // Oldest point first: the end width there, the start width at the object.
                const float s0 = static_cast<float>(i - 1) / static_cast<float>(n - 1);
                // With five points the first segment runs from 0 to 0.25; an end width of 0 and a
                // start width of 0.4 then give it widths 0 and 0.1.
                const float s1 = static_cast<float>(i) / static_cast<float>(n - 1);
                const float w0 = (trail->endWidth + (trail->startWidth - trail->endWidth) * s0);
                const float w1 = (trail->endWidth + (trail->startWidth - trail->endWidth) * s1);
                Color c0 = tint, c1 = tint;
                c0.a *= s0;
                c1.a *= s1;
                Strip(previous - side * (w0 * 0.5f), previous + side * (w0 * 0.5f),
                      next - side * (w1 * 0.5f), next + side * (w1 * 0.5f), Bytes(c0), Bytes(c1));
                previous = next;
            }
        }
    }
}

void GlEffects::AddFlares(const RenderView& view, const Vector3& right, const Vector3& up,
                          const Vector3& eye) {
    for (const LensFlare* flare : view.flares) {
        if (!flare || !(flare->brightness > 0.0f)) continue;
        const Vector3 at = flare->transform()->position();
        Vector3 toEye = eye - at;
        const float distance = toEye.magnitude();
        if (distance < 1e-3f) continue;
        toEye = toEye / distance;
        // Growing with distance holds the glow at a constant size on screen: brightness 2 at 50 m
        // gives a half size of 3.5 m.
        const float half = flare->brightness * kFlareScreenShare * distance;
        // The lift stops at half the distance so the glow never passes the eye: from 0.4 m away it
        // moves 0.2 m.
        Quad(at + toEye * std::min(kFlareLift, distance * 0.5f), right * half, up * half,
             Bytes(flare->color));
    }
}

int GlEffects::Draw(const RenderView& view, const Matrix4x4& viewProjection) {
    if (!program_ || !view.camera) return 0;
    const Transform* eyeTransform = view.camera->transform();
    const Vector3 eye = eyeTransform->position();
    const Vector3 right = eyeTransform->right(), up = eyeTransform->up();

    vertices_.clear();
    AddShadows(view);
    AddParticlesAndTrails(view, right, up, eye);
    // Index of the first flare vertex; everything before it is alpha-blended, everything from it
    // on is additive.
    const size_t flares = vertices_.size();
    AddFlares(view, right, up, eye);
    if (vertices_.empty()) return 0;

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    // The store only grows, with half as much again to spare: 14400 bytes needed reserve 21600.
    if (bytes > capacity_) {
        capacity_ = bytes + bytes / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());

    glUseProgram(program_);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Effects test against the meshes' depth but do not write their own, so overlapping ones do
    // not cut holes in each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    int calls = 0;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (flares > 0) {
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(flares));
        ++calls;
    }
    if (vertices_.size() > flares) {
        // Glows add light; hidden ones fail the depth test.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(flares),
                     static_cast<GLsizei>(vertices_.size() - flares));
        ++calls;
    }

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glBindVertexArray(0);
    return calls;
}

}  // namespace engine
