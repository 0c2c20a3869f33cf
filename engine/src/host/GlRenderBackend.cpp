/*
 * Draws each camera's view of the scene with OpenGL, grouping objects that share a mesh, texture
 * and winding into instanced calls. A frame runs BeginFrame, then DrawView for each view, then
 * EndFrame. DrawView clears the camera's rectangle, draws the sky if asked, collects the renderers
 * into opaque and translucent lists, sorts them, uploads one instance buffer and draws from it,
 * with the effects last. The lists, caches and GL handles live in State and are reused from view
 * to view; the draw counters add up until the next BeginFrame.
 */
#include "engine/host/GlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

#include "GlEffects.h"
#include "GlProgram.h"
#include "GlSky.h"
#include "GlTextureUploader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/host/MeshCache.h"
#include "engine/host/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Everything that differs between the objects drawn with one mesh and texture comes per
// instance, so a whole town of boxes is a handful of draw calls.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormalMatrix;
layout(location = 11) in vec4 iTint;
layout(location = 12) in vec3 iEmission;
layout(location = 13) in vec2 iMainTexScale;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
flat out vec3 vEmission;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = iNormalMatrix * aNormal;
    vColor = iTint * aColor;
    vUv = aUv * iMainTexScale;
    vEmission = iEmission;
    gl_Position = uViewProjection * world;
}
)";

// Lights: position.w 0 is a directional light whose xyz is the way it shines; 1 a point or
// spot light at xyz. color.w is the range in metres; spot.w the cosine of half the cone, below
// -1 for no cone.
constexpr const char* kFragmentShader = R"(#version 330 core
const int kMaxLights = 8;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
flat in vec3 vEmission;
uniform sampler2D uMainTex;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform float uFogDensity;
uniform vec3 uFogColor;
uniform int uLightCount;
uniform vec4 uLightPosition[kMaxLights];
uniform vec4 uLightColor[kMaxLights];
uniform vec4 uLightSpot[kMaxLights];
out vec4 fragColor;
void main() {
    vec4 base = vColor * texture(uMainTex, vUv);
    float fogDistance = length(vWorld - uEye) * uFogDensity;
    float fog = 1.0 - exp(-fogDistance * fogDistance);
    float len = length(vNormal);
    if (len < 1e-5) {
        fragColor = vec4(mix(base.rgb + vEmission, uFogColor, fog), base.a);
        return;
    }
    vec3 n = vNormal / len;
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        float reach = 1.0;
        if (uLightPosition[i].w == 0.0) {
            toLight = -uLightPosition[i].xyz;
        } else {
            vec3 d = uLightPosition[i].xyz - vWorld;
            float dist = length(d);
            toLight = d / max(dist, 1e-4);
            float r = clamp(dist / max(uLightColor[i].w, 1e-4), 0.0, 1.0);
            reach = (1.0 - r * r) * (1.0 - r * r);
            if (uLightSpot[i].w >= -1.0) {
                float c = dot(-toLight, uLightSpot[i].xyz);
                reach *= smoothstep(uLightSpot[i].w, mix(uLightSpot[i].w, 1.0, 0.25), c);
            }
        }
        light += uLightColor[i].rgb * max(dot(n, toLight), 0.0) * reach;
    }
    fragColor = vec4(mix(base.rgb * light + vEmission, uFogColor, fog), base.a);
}
)";

constexpr float kAmbient[3] = {0.32f, 0.34f, 0.38f};

// Packs a mesh into interleaved floats and indices and copies them to GL buffers. The two scratch
// vectors are members so that later uploads can reuse their memory.
class GlMeshUploader final : public MeshUploader {
  public:
    void Upload(Mesh& mesh, GpuMesh& gpu) override {
        // Runs once per GpuMesh: later uploads refill the same buffers, so the attribute layout
        // recorded in the vertex array stays right.
        if (!gpu.vertexArray) {
            glGenVertexArrays(1, &gpu.vertexArray);
            glGenBuffers(1, &gpu.vertexBuffer);
            glGenBuffers(1, &gpu.indexBuffer);
            glBindVertexArray(gpu.vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
            // Position, normal, colour and texture coordinate follow each other as 3 + 3 + 4 + 2
            // floats, hence the offsets 0, 3, 6 and 10; PackMesh has to write them in this order.
            constexpr GLsizei stride = kPackedFloatsPerVertex * sizeof(float);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(3 * sizeof(float)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(6 * sizeof(float)));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(10 * sizeof(float)));
        }
        PackMesh(mesh, vertices_, indices_);
        const GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        // Binding the vertex array brings its index buffer with it; the GL_ARRAY_BUFFER binding is
        // not part of that state and is set by hand.
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                     vertices_.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                     indices_.data(), usage);
        glBindVertexArray(0);
        gpu.indexCount = static_cast<int>(indices_.size());
    }

    void Release(GpuMesh& gpu) override {
        if (gpu.vertexArray) glDeleteVertexArrays(1, &gpu.vertexArray);
        if (gpu.vertexBuffer) glDeleteBuffers(1, &gpu.vertexBuffer);
        if (gpu.indexBuffer) glDeleteBuffers(1, &gpu.indexBuffer);
        // Zeroed handles make a second Release do nothing and let a later Upload build the objects
        // anew.
        gpu = {};
    }

  private:
    std::vector<float> vertices_;
    std::vector<std::uint32_t> indices_;
};

/// The mesh a renderer draws: a mesh renderer's filter's, a skinned renderer's own.
const std::shared_ptr<Mesh>* MeshOf(Renderer& renderer) {
    // Hands back an address instead of a copy, so no reference count changes per renderer. Any
    // other kind of renderer, or a mesh renderer without a filter, gives null and is left out of
    // the mesh pass.
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer))
        return &skinned->sharedMesh();
    if (dynamic_cast<MeshRenderer*>(&renderer)) {
        if (auto* filter = renderer.GetComponent<MeshFilter>()) return &filter->sharedMesh();
    }
    return nullptr;
}

/// The upper 3×3 of the model matrix's inverse transpose, column-major: the cofactors, with
/// the determinant's sign so mirrored objects keep outward normals. Returns the determinant.
float NormalMatrix(const Matrix4x4& m, float (&out)[9]) {
    // Elements are stored column by column: a(1, 2) reads m.m[9].
    auto a = [&](int row, int col) { return m.m[col * 4 + row]; };
    const float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    const float c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    const float c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const float c10 = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
    const float c11 = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
    const float c12 = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
    const float c20 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    const float c21 = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
    const float c22 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    const float det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    // Scaling x by -1 gives det = -1 and cofactors (1, -1, -1) on the diagonal; the sign turns
    // them into (-1, 1, 1), so x normals flip with the mesh and the others stay. Nothing is
    // divided by the determinant, so a flattened object causes no division by zero; the fragment
    // shader normalises the length.
    const float s = det < 0.0f ? -1.0f : 1.0f;
    // The cofactor matrix is the inverse transpose times the determinant; element (r, c) of it
    // is c<r><c>, stored column by column.
    const float cof[9] = {c00, c10, c20, c01, c11, c21, c02, c12, c22};
    for (int i = 0; i < 9; ++i) out[i] = cof[i] * s;
    return det;
}

}  // namespace

// Everything the backend keeps between calls. The order of members matters: each uploader is
// declared before the cache constructed from it. GlEffects makes its GL objects while State is
// being built, so the context must be current by then.
struct GlRenderBackend::State {
    /// One object's share of an instanced draw, laid out as the vertex shader's i* inputs.
    struct Instance {
        // The struct holds 34 floats without padding, 136 bytes an instance; BindInstances derives
        // the shader's offsets from this layout.
        float model[16];
        float normal[9];
        float tint[4];
        float emission[3];
        float textureScale[2];
    };
    /// An object to draw: what it shares with others drawn in the same call, and its instance.
    struct Item {
        // The address is the mesh's identity when sorting and grouping, and must stay valid until
        // the view is drawn.
        const GpuMesh* mesh;
        GLuint texture;
        bool mirrored;   ///< its transform turns triangles round
        float distance;  ///< squared m from the camera; translucent items only
        // An index rather than a pointer, since `collected` may move its elements as it grows.
        int instance;    ///< into `collected`
        // Compares what one instanced call cannot vary: vertex array, bound texture and front-face
        // setting.
        bool SameDraw(const Item& o) const {
            return mesh == o.mesh && texture == o.texture && mirrored == o.mirrored;
        }
    };

    GlMeshUploader uploader;
    MeshCache meshes{uploader};
    GlTextureUploader textureUploader;
    TextureCache textures{textureUploader};
    GLuint white = 0;
    GLuint program = 0;
    GLuint instanceBuffer = 0;
    size_t instanceCapacity = 0;  ///< bytes of the instance buffer
    GlSky sky;
    GlEffects effects;
    // GL ignores writes to location -1, so an unset or unused uniform is skipped without an error.
    GLint viewProjection = -1, ambient = -1, eye = -1, fogDensity = -1, fogColor = -1,
          lightCount = -1, lightPosition = -1, lightColor = -1, lightSpot = -1;
    std::vector<Instance> collected;  ///< in the order the renderers came
    std::vector<Instance> ordered;    ///< in the order they are drawn
    std::vector<Item> opaque;
    std::vector<Item> translucent;
    int drawCalls = 0;
    int meshesDrawn = 0;

    /// The texture a material shows; white without a main texture.
    GLuint TextureOf(const Material* material) {
        if (!material) return white;
        const auto texture = std::dynamic_pointer_cast<Texture2D>(material->mainTexture());
        const GpuTexture* gpu = textures.Prepare(texture);
        return gpu ? gpu->handle : white;
    }

    /// Files the renderer among this view's opaque or translucent draws.
    void Collect(Renderer& renderer, const GpuMesh& mesh, const Vector3& eye) {
        const auto& materials = renderer.sharedMaterials();
        const Material* material = materials.empty() ? nullptr : materials.front().get();
        const Color tint = material ? material->color() : Color::white();
        const Vector2 scale = material ? material->mainTextureScale() : Vector2(1.0f, 1.0f);
        Instance& in = collected.emplace_back();
        const Matrix4x4& m = renderer.transform()->localToWorldMatrix();
        std::copy(std::begin(m.m), std::end(m.m), in.model);
        const float determinant = NormalMatrix(m, in.normal);
        in.tint[0] = tint.r, in.tint[1] = tint.g, in.tint[2] = tint.b, in.tint[3] = tint.a;
        const Color glow = Emission(renderer);
        in.emission[0] = glow.r, in.emission[1] = glow.g, in.emission[2] = glow.b;
        in.textureScale[0] = scale.x, in.textureScale[1] = scale.y;
        Item item{&mesh, TextureOf(material), determinant < 0.0f, 0.0f,
                  static_cast<int>(collected.size()) - 1};
        // Either sign of translucency is enough: a tint alpha of 0.5 in any queue, or alpha 1 with
        // a queue of 3000 or more. The texture's own alpha is not looked at.
        if (tint.a < 0.999f || (material && material->renderQueue >= 3000)) {
            item.distance = (renderer.bounds().center - eye).sqrMagnitude();
            translucent.push_back(item);
        } else {
            opaque.push_back(item);
        }
    }

    /// Puts the instances into the buffer in draw order.
    void Upload() {
        // Needs both lists already sorted: instances are copied in list order, opaque first, so
        // translucent ones start at index opaque.size(), and a run of neighbouring items is a run
        // of neighbouring instances.
        ordered.clear();
        for (const Item& item : opaque) ordered.push_back(collected[item.instance]);
        for (const Item& item : translucent) ordered.push_back(collected[item.instance]);
        const size_t bytes = ordered.size() * sizeof(Instance);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // At least doubles when it grows: with room for 1000 bytes, 1100 needed give 2000 and 5000
        // needed give 5000.
        if (bytes > instanceCapacity) instanceCapacity = std::max(bytes, instanceCapacity * 2);
        // A fresh store each view, so the driver never waits for the last view's draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr,
                     GL_STREAM_DRAW);
        if (bytes)
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), ordered.data());
    }

    /// Draws `items`, whose instances start at `first` in the buffer, one call per run of
    /// items that share mesh, texture and winding.
    void DrawRuns(const std::vector<Item>& items, size_t first) {
        // Only neighbours are merged, so the order of the list decides the number of calls: meshes
        // A A B A make three, sorted as A A A B two. Translucent items keep their depth order and
        // merge only where equals happen to be adjacent.
        for (size_t i = 0; i < items.size();) {
            size_t end = i + 1;
            while (end < items.size() && items[end].SameDraw(items[i])) ++end;
            const Item& item = items[i];
            glBindTexture(GL_TEXTURE_2D, item.texture);
            // Triangles are clockwise from the front; a mirroring transform turns them round.
            glFrontFace(item.mirrored ? GL_CCW : GL_CW);
            glBindVertexArray(item.mesh->vertexArray);
            // The draw call has no argument for a first instance, so the pointers are moved to the
            // run's start instead. They are recorded in the bound vertex array, which therefore
            // has to be bound first.
            BindInstances(first + i);
            glDrawElementsInstanced(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(end - i));
            ++drawCalls;
            i = end;
        }
    }

    /// Points the bound vertex array's instance inputs at instance `first` onwards.
    void BindInstances(size_t first) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // With a buffer bound, GL reads the pointer as a byte offset: first = 3 starts at 3 * 136
        // = 408.
        const char* base = reinterpret_cast<const char*>(first * sizeof(Instance));
        constexpr GLsizei stride = sizeof(Instance);
        auto input = [&](GLuint location, GLint size, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, base + offset);
            glVertexAttribDivisor(location, 1);
        };
        // A matrix input takes one location per column, so iModel fills 4 to 7 and iNormalMatrix 8
        // to 10.
        for (GLuint column = 0; column < 4; ++column)
            input(4 + column, 4, offsetof(Instance, model) + column * 4 * sizeof(float));
        for (GLuint column = 0; column < 3; ++column)
            input(8 + column, 3, offsetof(Instance, normal) + column * 3 * sizeof(float));
        input(11, 4, offsetof(Instance, tint));
        input(12, 3, offsetof(Instance, emission));
        input(13, 2, offsetof(Instance, textureScale));
    }

    /// The glow of a lamp's glass: the emission colour of the renderer's first material while
    /// its emission keyword is on; black for every other material.
    static Color Emission(const Renderer& renderer) {
        static const int emissionColor = Shader::PropertyToID("_EmissionColor");
        const auto& materials = renderer.sharedMaterials();
        const Material* material = materials.empty() ? nullptr : materials.front().get();
        if (!material || !material->HasProperty(emissionColor) ||
            !material->IsKeywordEnabled("_EMISSION"))
            return Color::black();
        return material->GetColor(emissionColor);
    }

    // Fills the shader's light arrays with the first kMaxLights usable lights, in list order;
    // later ones are dropped. The shader declares its arrays with 8 entries, which kMaxLights has
    // to agree with. The mesh program must be in use, as glUniform writes to the current one.
    void SetLights(std::span<Light* const> lights) {
        float positions[kMaxLights * 4] = {}, colors[kMaxLights * 4] = {},
                                     spots[kMaxLights * 4] = {};
        int count = 0;
        for (Light* light : lights) {
            if (count == kMaxLights) break;
            // A dark lamp adds nothing; it must not take the place of one that shines.
            if (!light || light->type == LightType::Area || light->intensity <= 0.0f) continue;
            const Transform* t = light->transform();
            float* p = positions + count * 4;
            float* c = colors + count * 4;
            float* s = spots + count * 4;
            const Vector3 forward = t->forward();
            if (light->type == LightType::Directional) {
                p[0] = forward.x, p[1] = forward.y, p[2] = forward.z, p[3] = 0.0f;
            } else {
                const Vector3 at = t->position();
                p[0] = at.x, p[1] = at.y, p[2] = at.z, p[3] = 1.0f;
            }
            // Intensity is folded in here and not limited: 0.5 at intensity 3 becomes 1.5.
            c[0] = light->color.r * light->intensity;
            c[1] = light->color.g * light->intensity;
            c[2] = light->color.b * light->intensity;
            c[3] = light->range;
            s[0] = forward.x, s[1] = forward.y, s[2] = forward.z;
            // A 60 degree cone gives cos 30 = 0.866; the shader then fades the light in from there
            // to 0.866 + 0.25 * 0.134 = 0.8995 towards the axis. -2 lies below every cosine, so
            // point lights skip the cone.
            s[3] = light->type == LightType::Spot
                       ? std::cos(light->spotAngle * 0.5f * Mathf::Deg2Rad)
                       : -2.0f;
            ++count;
        }
        glUniform1i(lightCount, count);
        glUniform4fv(lightPosition, kMaxLights, positions);
        glUniform4fv(lightColor, kMaxLights, colors);
        glUniform4fv(lightSpot, kMaxLights, spots);
    }
};

GlRenderBackend::GlRenderBackend() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.program = BuildProgram("mesh", kVertexShader, kFragmentShader);
    // Without the program the instance buffer and white texture stay 0 and DrawView does nothing.
    if (!s.program) return;
    s.viewProjection = glGetUniformLocation(s.program, "uViewProjection");
    s.ambient = glGetUniformLocation(s.program, "uAmbient");
    s.eye = glGetUniformLocation(s.program, "uEye");
    s.fogDensity = glGetUniformLocation(s.program, "uFogDensity");
    s.fogColor = glGetUniformLocation(s.program, "uFogColor");
    s.lightCount = glGetUniformLocation(s.program, "uLightCount");
    s.lightPosition = glGetUniformLocation(s.program, "uLightPosition");
    s.lightColor = glGetUniformLocation(s.program, "uLightColor");
    s.lightSpot = glGetUniformLocation(s.program, "uLightSpot");
    glUseProgram(s.program);
    glUniform1i(glGetUniformLocation(s.program, "uMainTex"), 0);
    s.white = CreateWhiteTexture();
    glGenBuffers(1, &s.instanceBuffer);
}

GlRenderBackend::~GlRenderBackend() {
    // The caches give up their GL objects while the uploaders still exist. The effects delete
    // theirs after this body, when State is destroyed, so the context must stay current until
    // then.
    state_->meshes.ReleaseAll();
    state_->textures.ReleaseAll();
    if (state_->white) glDeleteTextures(1, &state_->white);
    if (state_->instanceBuffer) glDeleteBuffers(1, &state_->instanceBuffer);
    if (state_->program) glDeleteProgram(state_->program);
}

bool GlRenderBackend::ok() const {
    // One failed part is enough to make the whole backend report failure.
    return state_->program != 0 && state_->sky.ok() && state_->effects.ok();
}

const MeshCache& GlRenderBackend::meshes() const {
    return state_->meshes;
}

int GlRenderBackend::drawCalls() const {
    return state_->drawCalls;
}

int GlRenderBackend::meshesDrawn() const {
    return state_->meshesDrawn;
}

void GlRenderBackend::BeginFrame() {
    // The counters gather over all of the frame's views, so they are reset here and not in
    // DrawView.
    state_->drawCalls = 0;
    state_->meshesDrawn = 0;
    // Whatever no camera covers stays black rather than last frame's picture.
    const RenderSystem* system = RenderSystem::Current();
    // glClear obeys the scissor box and the depth mask, so both are opened up first, or parts of
    // last frame could survive.
    glDisable(GL_SCISSOR_TEST);
    if (system) glViewport(0, 0, system->screenWidth(), system->screenHeight());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderBackend::DrawView(const RenderView& view) {
    State& s = *state_;
    const Camera* camera = view.camera;
    if (!s.program || !camera) return;

    const Rect r = camera->pixelRect();
    const GLint x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(r.width));
    const GLsizei h = static_cast<GLsizei>(std::lround(r.height));
    // Sizes are rounded, so a rectangle 0.4 pixels wide comes out as 0 and draws nothing.
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // The viewport does not limit glClear; the scissor box does, which keeps one camera's clear
    // out of another's part of the screen.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera->clearFlags) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor: {
            const Color c = camera->backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            // The picture of cameras drawn earlier stays, and this one's meshes go on top of it
            // whatever the old depth was.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    const Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const bool toSky = camera->clearFlags == CameraClearFlags::Skybox;
    if (toSky) {
        s.sky.Draw(viewProjection.inverse());
        ++s.drawCalls;
    }
    const Vector3 eye = camera->transform()->position();
    // glUniform writes to the program in use, so this must come before the uniforms and SetLights.
    glUseProgram(s.program);
    glUniformMatrix4fv(s.viewProjection, 1, GL_FALSE, viewProjection.m);
    glUniform3fv(s.ambient, 1, kAmbient);
    glUniform3f(s.eye, eye.x, eye.y, eye.z);
    // Only a camera showing the sky fogs into it; one clearing to a colour keeps crisp meshes.
    glUniform1f(s.fogDensity, toSky ? GlSky::kFogDensity : 0.0f);
    glUniform3f(s.fogColor, GlSky::kHorizon.r, GlSky::kHorizon.g, GlSky::kHorizon.b);
    s.SetLights(view.lights);

    // Set afresh for every view, because the effects at the end of the previous one can leave
    // culling off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    s.collected.clear();
    s.opaque.clear();
    s.translucent.clear();
    for (Renderer* renderer : view.renderers) {
        if (!renderer) continue;
        const std::shared_ptr<Mesh>* mesh = MeshOf(*renderer);
        const GpuMesh* gpu = mesh ? s.meshes.Prepare(*mesh) : nullptr;
        if (gpu) s.Collect(*renderer, *gpu, eye);
    }
    // Opaque objects grouped by what they share; translucent ones back to front.
    std::sort(s.opaque.begin(), s.opaque.end(), [](const State::Item& a, const State::Item& b) {
        // Same three keys as SameDraw, so items that can share a call end up side by side. Which
        // mesh comes first does not matter, as the depth test settles what is seen.
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.mirrored < b.mirrored;
    });
    // Ties keep the order the renderers came in; std::sort, unlike a stable sort, needs no
    // buffer of its own each frame.
    std::sort(s.translucent.begin(), s.translucent.end(),
              [](const State::Item& a, const State::Item& b) {
                  if (a.distance != b.distance) return a.distance > b.distance;
                  return a.instance < b.instance;
              });
    s.Upload();
    // Counts instances, not calls: 50 boxes in one call add 50.
    s.meshesDrawn += static_cast<int>(s.ordered.size());
    s.DrawRuns(s.opaque, 0);
    if (!s.translucent.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Translucent surfaces are still hidden by opaque ones but leave no depth, so they cannot
        // block what is drawn after them.
        glDepthMask(GL_FALSE);
        s.DrawRuns(s.translucent, s.opaque.size());
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // Comes last so that effects are tested against the opaque meshes' depth and blend over the
    // finished picture.
    s.drawCalls += s.effects.Draw(view, viewProjection);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderBackend::EndFrame() {
    // Runs after the frame's last view. The item lists still hold mesh addresses at this point,
    // but the next DrawView that draws clears them before use.
    state_->meshes.ReleaseUnused();
    state_->textures.ReleaseUnused();
}

}  // namespace engine
