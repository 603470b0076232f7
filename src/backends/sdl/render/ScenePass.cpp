// Mesh gathering, culling, batching and the shadow, opaque and transparent mesh draws.
#include "backends/sdl/render/ScenePass.h"

#include <algorithm>

#include "backends/sdl/render/Shaders.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/InstancedProps.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace prowl {
namespace {

// Draws the meshes of a view in passes that share one instance buffer. After Init, Prepare must
// run first: it fetches the meshes, culls them against the camera and the shadow volume, sorts the
// survivors into lists and uploads all their matrices together. DrawShadows, DrawOpaque and
// DrawTransparent then walk those lists and find their matrices by section offset. Shader variants
// are built when a material first needs them, and each gets its view uniforms once per Prepare,
// tracked through frames_.
constexpr size_t MatrixBytes = sizeof(float) * 16;
// Software renderers shade vertices and sort triangles into tiles on this thread, and their
// workers start drawing only once the commands are flushed. Flushing every so many
// triangles lets them draw the first part of the scene while the rest is still being sent;
// hardware drivers lose next to nothing by it.
constexpr long long FlushTriangles = 12000;

}  // namespace

bool ScenePass::Init(bool gles, int shadowMapSize, std::string& error) {
    gles_ = gles;
    if (!shadow_.Build("shadow", shaders::ShadowVertex, shaders::ShadowFragment, gles, error)) return false;
    shadowViewProj_ = shadow_.Uniform("uViewProj");
    // The usual variant is built at once so a shader that does not compile fails here; the
    // others are built when first drawn.
    if (!Variant(Lit | Shadowed, error)) return false;

    shadowMapSize_ = shadowMapSize;
    shadowMap_ = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, shadowMap_.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowMapSize, shadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // With the compare mode set below, a lookup returns the result of a depth test instead of a
    // depth, and linear filtering can blend the results of neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    shadowFbo_ = MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_.Id(), 0);
    GLenum none = GL_NONE;
    // The framebuffer has depth only. Desktop GL 3.3 would call it incomplete if a draw or read
    // buffer still named a missing colour attachment.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the shadow map framebuffer is incomplete";
        return false;
    }
    instanceBuffer_ = MakeBuffer();
    return true;
}

// Variant folds combinations without Lit into the plain or textured slot, so those rounds find a
// program already built. The first failure stops the loop with its message in `error`.
bool ScenePass::BuildAllVariants(std::string& error) {
    for (int bits = 0; bits < static_cast<int>(programs_.size()); ++bits)
        if (!Variant(bits, error)) return false;
    return true;
}

// Picks the cheapest shader that covers the material in this view. A textured lit material with
// shadows on and no point lights gives Textured, Lit and Shadowed; an unlit one gives Textured at
// most.
int ScenePass::VariantOf(const Material& m, const FrameView& view) {
    int bits = m.texture ? Textured : 0;
    if (m.shading == Shading::Lit) {
        bits |= Lit;
        if (view.shadows) bits |= Shadowed;
        if (view.pointCount > 0) bits |= Lamps;
    }
    return bits;
}

ScenePass::MeshProgram* ScenePass::Variant(int bits, std::string& error) {
    // Shadows and lamps only mean something on lit surfaces.
    if (!(bits & Lit)) bits &= Textured;
    // The slot is filled only after a successful build, so a failed variant stays null and is
    // tried again at the next request.
    std::unique_ptr<MeshProgram>& slot = programs_[static_cast<size_t>(bits)];
    if (slot) return slot.get();
    std::string defines;
    if (bits & Lit) defines += "#define LIT\n";
    if (bits & Textured) defines += "#define TEXTURED\n";
    if (bits & Shadowed) defines += "#define SHADOWS\n";
    if (bits & Lamps) defines += "#define LAMPS\n";
    auto p = std::make_unique<MeshProgram>();
    if (!p->program.Build("mesh", shaders::MeshVertex, shaders::MeshFragment, gles_, error, defines)) return nullptr;
    const GlProgram& g = p->program;
    p->viewProj = g.Uniform("uViewProj");
    p->shadowMatrix = g.Uniform("uShadowMatrix");
    p->normalOffset = g.Uniform("uNormalOffset");
    p->color = g.Uniform("uColor");
    p->texture = g.Uniform("uTexture");
    p->sunDirection = g.Uniform("uSunDirection");
    p->sunColor = g.Uniform("uSunColor");
    p->ambient = g.Uniform("uAmbient");
    p->cameraPosition = g.Uniform("uCameraPosition");
    p->fogColor = g.Uniform("uFogColor");
    p->fogDensity = g.Uniform("uFogDensity");
    p->shadowMap = g.Uniform("uShadowMap");
    p->pointPositions = g.Uniform("uPointPositions");
    p->pointColors = g.Uniform("uPointColors");
    p->pointCount = g.Uniform("uPointCount");
    slot = std::move(p);
    return slot.get();
}

// Keeps one bounding sphere per placement, in the object's own space, so moving the whole object
// does not rebuild them. The spheres are rebuilt when the version or mesh changes, or when the
// owner differs, as the key is a bare address that a later object could take over. Indices match
// those of Placements().
ScenePass::PropsCache& ScenePass::CacheFor(InstancedProps& props, const GpuMesh& mesh) {
    PropsCache& c = props_[&props];
    const Mesh* source = props.mesh.get();
    if (c.owner.Get() != &props || c.version != props.Version() || c.mesh != source) {
        c.owner = &props;
        c.version = props.Version();
        c.mesh = source;
        c.spheres.clear();
        for (const Mat4& m : props.Placements()) c.spheres.push_back(TransformSphere(mesh.bounds, m));
    }
    return c;
}

void ScenePass::AddChunks(const GpuMesh& gpu, const Material& material, const Mat4& placement, bool casts,
                          const Frustum& seen, const Frustum& lit, RenderStats& stats) {
    // All chunks of the mesh share this one matrix, which is stored even if every chunk turns out
    // to be culled.
    size_t slot = chunkMatrices_.size();
    chunkMatrices_.push_back(placement);
    auto add = [&](std::vector<ChunkDraw>& list, const MeshChunk& c) {
        // Neighbouring index ranges join into one draw: a chunk at 0 with 600 indices followed by
        // one at 600 with 300 becomes 0 with 900. Comparing the matrix slot keeps two placements
        // of the same mesh apart.
        if (!list.empty() && list.back().gpu == &gpu && list.back().matrix == slot &&
            list.back().first + list.back().count == c.first)
            list.back().count += c.count;
        else
            list.push_back({&gpu, &material, slot, c.first, c.count});
    };
    for (const MeshChunk& c : gpu.chunks) {
        Sphere bounds = TransformSphere(c.bounds, placement);
        if (seen.Intersects(bounds))
            add(chunkMain_, c);
        else
            ++stats.culled;
        // Tested apart from visibility, since a chunk outside the view can still throw a shadow
        // into it.
        if (casts && lit.Intersects(bounds)) add(chunkCasters_, c);
    }
}

// Culls and sorts everything the later passes draw, then fills the instance buffer. The lists hold
// pointers to meshes and materials, so these must stay alive and in place until the passes are
// done.
void ScenePass::Prepare(World& world, const FrameView& view, RenderStats& stats) {
    main_.Clear();
    casters_.Clear();
    transparent_.clear();
    chunkMain_.clear();
    chunkCasters_.clear();
    chunkMatrices_.clear();
    RenderSystem& scene = world.Service<RenderSystem>();
    Frustum seen = Frustum::FromMatrix(view.viewProjection);
    Frustum lit = Frustum::FromMatrix(view.shadowCasterViewProjection);

    for (MeshRenderer* r : scene.MeshRenderers()) {
        if (!Layers::Contains(view.layers, r->Object().Layer())) continue;
        // The uv flag is part of the cache key. The draw passes look the mesh up again with the
        // same test on the texture and would miss it if the two differed.
        const GpuMesh* gpu = meshes_.Get(r->mesh, r->material.texture != nullptr);
        if (!gpu) continue;
        Mat4 placement = r->Object().LocalToWorld();
        // Transparent meshes stay whole even when they have chunks, because they are sorted by
        // distance as single objects.
        if (!gpu->chunks.empty() && !r->material.transparent) {
            AddChunks(*gpu, r->material, placement, view.shadows && r->castShadows, seen, lit, stats);
            continue;
        }
        Sphere bounds = TransformSphere(gpu->bounds, placement);
        bool visible = seen.Intersects(bounds);
        // Leaving the loop here keeps transparent meshes out of the caster list, so they throw no
        // shadow.
        if (r->material.transparent) {
            if (visible)
                transparent_.push_back({r->mesh.get(), &r->material, placement, Distance(bounds.centre, view.cameraPosition)});
            continue;
        }
        if (visible)
            main_.Add(r->mesh.get(), &r->material, placement);
        else
            ++stats.culled;
        if (view.shadows && r->castShadows && lit.Intersects(bounds)) casters_.Add(r->mesh.get(), &r->material, placement);
    }

    for (InstancedProps* p : scene.Instanced()) {
        if (!Layers::Contains(view.layers, p->Object().Layer())) continue;
        const GpuMesh* gpu = meshes_.Get(p->mesh, p->material.texture != nullptr);
        if (!gpu || p->material.transparent) continue;
        PropsCache& cache = CacheFor(*p, *gpu);
        Mat4 objectMatrix = p->Object().LocalToWorld();
        bool casts = view.shadows && p->castShadows;
        // A draw distance of zero or less means no limit.
        float reach = p->drawDistance > 0 ? p->drawDistance : 1e30f;
        const std::vector<Mat4>& placements = p->Placements();
        for (size_t i = 0; i < placements.size(); ++i) {
            Sphere bounds = TransformSphere(cache.spheres[i], objectMatrix);
            // Measures to the near edge of the sphere: at distance 52 with radius 3 and a reach of
            // 50, the result is 49 and the placement stays. One beyond reach drops out of the
            // shadow pass too.
            if (Distance(bounds.centre, view.cameraPosition) - bounds.radius > reach) {
                ++stats.culled;
                continue;
            }
            bool visible = seen.Intersects(bounds);
            bool shadowed = casts && lit.Intersects(bounds);
            if (!visible) ++stats.culled;
            // The matrix product below is put off until the placement is known to be needed by one
            // of the passes.
            if (!visible && !shadowed) continue;
            Mat4 placement = objectMatrix * placements[i];
            if (visible) main_.Add(p->mesh.get(), &p->material, placement);
            if (shadowed) casters_.Add(p->mesh.get(), &p->material, placement);
        }
    }

    main_.Build();
    casters_.Build();
    // Farthest first, so that nearer surfaces blend over those behind them.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });

    // The buffer holds four sections in a row: opaque, casters, transparent, chunk matrices. With
    // 10 opaque, 4 caster and 2 transparent matrices of 64 bytes, the later sections start at 640,
    // 896 and 1024. The draw calls rely on this order.
    upload_.assign(main_.Matrices().begin(), main_.Matrices().end());
    castersOffset_ = upload_.size() * MatrixBytes;
    upload_.insert(upload_.end(), casters_.Matrices().begin(), casters_.Matrices().end());
    transparentOffset_ = upload_.size() * MatrixBytes;
    for (const Transparent& t : transparent_) upload_.push_back(t.placement);
    chunksOffset_ = upload_.size() * MatrixBytes;
    upload_.insert(upload_.end(), chunkMatrices_.begin(), chunkMatrices_.end());
    size_t bytes = upload_.size() * MatrixBytes;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
    // Capacity at least doubles when it grows and does not shrink: from 6400 bytes, a need of 7040
    // gives 12800, while a need of 19200 gives 19200.
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    // Orphaning lets the driver hand out fresh storage while last frame's draws finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::max<size_t>(instanceCapacity_, MatrixBytes)), nullptr,
                 GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());

    // Raising the counter also outdates the frameSet of the variants, so each sends its uniforms
    // again on its next use. Every 600th call clears out cache entries, which would otherwise pile
    // up as scenes change.
    if (++frames_ % 600 == 0) {
        std::erase_if(props_, [](const auto& entry) { return !entry.second.owner; });
        meshes_.Sweep();
        textures_.Sweep();
    }
}

// Draws one section of the instance buffer, which starts at byteOffset. A null `lit` means the
// shadow pass, where the caller has already set the program and materials are ignored.
void ScenePass::DrawBatches(const InstanceBatcher& batcher, size_t byteOffset, const FrameView* lit, RenderStats& stats) {
    bool shadowPass = lit == nullptr;
    for (const Batch& b : batcher.Batches()) {
        // Find does not upload; it depends on Prepare having fetched the mesh with the same uv
        // flag.
        const GpuMesh* gpu = meshes_.Find(b.mesh, b.material->texture != nullptr);
        if (!gpu) continue;
        if (!shadowPass && !UseMaterial(*b.material, *lit)) continue;
        // A batch's first counts from the start of its own section, hence the sum.
        MeshCache::BindInstances(*gpu, instanceBuffer_.Id(), byteOffset + b.first * MatrixBytes);
        glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
        if (shadowPass) {
            ++stats.shadowDrawCalls;
            stats.shadowTriangles += static_cast<long long>(gpu->indexCount / 3) * b.count;
        } else {
            stats.instances += static_cast<int>(b.count);
            stats.triangles += static_cast<long long>(gpu->indexCount / 3) * b.count;
            FlushNow(static_cast<long long>(gpu->indexCount / 3) * b.count);
        }
    }
}

// Works like DrawBatches, but draws one placement of an index range at a time. The range start is
// passed to GL in bytes, so first 600 becomes 2400.
void ScenePass::DrawChunks(const std::vector<ChunkDraw>& draws, const FrameView* lit, RenderStats& stats) {
    bool shadowPass = lit == nullptr;
    for (const ChunkDraw& d : draws) {
        if (!shadowPass && !UseMaterial(*d.material, *lit)) continue;
        MeshCache::BindInstances(*d.gpu, instanceBuffer_.Id(), chunksOffset_ + d.matrix * MatrixBytes);
        glDrawElementsInstanced(GL_TRIANGLES, d.count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(static_cast<size_t>(d.first) * sizeof(uint32_t)), 1);
        ++stats.drawCalls;
        if (shadowPass) {
            ++stats.shadowDrawCalls;
            stats.shadowTriangles += d.count / 3;
        } else {
            ++stats.instances;
            stats.triangles += d.count / 3;
            FlushNow(d.count / 3);
        }
    }
}

// Adds up triangles across draws: 7000 and then 6000 make 13000, which flushes and starts again
// from zero, not from the 1000 left over.
void ScenePass::FlushNow(long long triangles) {
    sinceFlush_ += triangles;
    if (sinceFlush_ < FlushTriangles) return;
    glFlush();
    sinceFlush_ = 0;
}

// Fills the shadow map from the caster lists. It leaves the shadow framebuffer and its viewport
// bound, so the caller must bind its own target before the next pass.
void ScenePass::DrawShadows(const FrameView& view, RenderStats& stats) {
    if (!view.shadows) return;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_.Id());
    glViewport(0, 0, shadowMapSize_, shadowMapSize_);
    // glClear obeys the depth mask; with writes off, the old shadow depths would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both faces cast: open sheets (leaves, grass cards) must shadow too. The offset keeps
    // lit faces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    shadow_.Use();
    glUniformMatrix4fv(shadowViewProj_, 1, GL_FALSE, view.shadowViewProjection.m);
    DrawBatches(casters_, castersOffset_, nullptr, stats);
    DrawChunks(chunkCasters_, nullptr, stats);
    // Left on, the offset would also shift the depths of the filled triangles drawn in later
    // passes.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Acts on the program in use, so UseMaterial makes `p` current first. All variants take the same
// calls, as GL ignores a uniform at location -1.
void ScenePass::SetFrameUniforms(MeshProgram& p, const FrameView& view) {
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, view.viewProjection.m);
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, view.shadowMatrix.m);
    // One and a half shadow texels in world units: a radius of 25 over 1024 texels gives about
    // 0.049 per texel and an offset of about 0.073.
    glUniform1f(p.normalOffset, view.shadowRadius * 2.0f / static_cast<float>(shadowMapSize_) * 1.5f);
    glUniform3f(p.sunDirection, view.sunDirection.x, view.sunDirection.y, view.sunDirection.z);
    glUniform3f(p.sunColor, view.sunColor.x, view.sunColor.y, view.sunColor.z);
    glUniform3f(p.ambient, view.ambient.x, view.ambient.y, view.ambient.z);
    glUniform3f(p.cameraPosition, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
    glUniform3f(p.fogColor, view.fogColor.x, view.fogColor.y, view.fogColor.z);
    glUniform1f(p.fogDensity, view.fogDensity);
    // Unit 0 is where UseMaterial binds the picture and unit 1 where BindShadowMap puts the shadow
    // map; the numbers must agree.
    glUniform1i(p.texture, 0);
    glUniform1i(p.shadowMap, 1);
    glUniform1i(p.pointCount, view.pointCount);
    // Sends the full arrays whatever the count. They are read as plain floats, so their elements
    // must be packed without gaps.
    glUniform4fv(p.pointPositions, FrameView::MaxPointLights, &view.pointPositions[0].x);
    glUniform3fv(p.pointColors, FrameView::MaxPointLights, &view.pointColors[0].x);
    p.frameSet = frames_;
}

// Starts a pass. Forgetting the current program forces the next UseMaterial to bind one, since
// other drawing may have changed it in between. Unit 0 is made active again because UseMaterial
// binds its texture without choosing a unit.
void ScenePass::BindShadowMap() {
    current_ = nullptr;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.Id());
    glActiveTexture(GL_TEXTURE0);
}

bool ScenePass::UseMaterial(const Material& m, const FrameView& view) {
    std::string error;
    MeshProgram* p = Variant(VariantOf(m, view), error);
    if (!p) {
        // Only the first failure is logged, or a broken variant would fill the log on every draw.
        // The draws that need it are skipped.
        if (!variantFailed_) Debug::Error("render: " + error);
        variantFailed_ = true;
        return false;
    }
    if (p != current_) {
        p->program.Use();
        current_ = p;
    }
    // Must come after Use, because glUniform calls write to the program in use.
    if (p->frameSet != frames_) SetFrameUniforms(*p, view);
    glUniform4f(p->color, m.color.r, m.color.g, m.color.b, m.color.a);
    // An untextured material binds the White() texture, so the picture of the previous draw does
    // not stay on the unit.
    glBindTexture(GL_TEXTURE_2D, m.texture ? textures_.Get(m.texture).texture : textures_.White());
    return true;
}

// Draws into whatever framebuffer and viewport the caller has bound. It sets its depth, blend and
// culling state itself, because the shadow pass turns culling off and other passes change the
// rest.
void ScenePass::DrawOpaque(const FrameView& view, RenderStats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The view mirrors GL's eye space (see Camera::ViewFrom), so outward faces turn clockwise.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    BindShadowMap();
    // The big chunked meshes (the ground) go last: what stands on them has filled the depth
    // buffer by then, so the ground's hidden fragments are dropped before they are shaded.
    DrawBatches(main_, 0, &view, stats);
    DrawChunks(chunkMain_, &view, stats);
}

// Draws the sorted meshes one by one, since grouping them into batches would break the far to near
// order. The depth function and face culling are not set here and carry over from earlier drawing.
void ScenePass::DrawTransparent(const FrameView& view, RenderStats& stats) {
    if (transparent_.empty()) return;
    glEnable(GL_DEPTH_TEST);
    // Still hidden by opaque surfaces, but without writing depth, so that one transparent mesh
    // does not cut out another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    BindShadowMap();
    for (size_t i = 0; i < transparent_.size(); ++i) {
        const Transparent& t = transparent_[i];
        const GpuMesh* gpu = meshes_.Find(t.mesh, t.material->texture != nullptr);
        if (!gpu || !UseMaterial(*t.material, view)) continue;
        // Entry i of the list owns matrix i of its section, so the list must not be reordered or
        // filtered after Prepare.
        MeshCache::BindInstances(*gpu, instanceBuffer_.Id(), transparentOffset_ + i * MatrixBytes);
        glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, 1);
        ++stats.drawCalls;
        ++stats.instances;
        stats.triangles += gpu->indexCount / 3;
    }
    // Depth writes come back on for later passes and for depth clears, which the mask would block.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace prowl
