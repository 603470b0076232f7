// RenderSystem: the live render components of a world, which a renderer reads once a frame.
#pragma once

#include <span>
#include <vector>

#include "engine/WorldService.h"

namespace prowl {

class Billboard;
class Camera;
class InstancedProps;
class Light;
class MeshRenderer;
class SkySettings;
class WaterSurface;
class World;

/// Pure bookkeeping with no graphics: components join in OnEnable and leave in OnDisable,
/// so every list holds exactly the enabled components on active objects, in the order they
/// joined. Headless runs keep it too, which lets tests ask what would be drawn.
class RenderSystem : public WorldService {
public:
    ServiceRank Rank() const override { return ServiceRank::Render; }
    explicit RenderSystem(World& world) : world_(world) {}

    std::span<Camera* const> Cameras() const { return cameras_; }
    std::span<MeshRenderer* const> MeshRenderers() const { return meshRenderers_; }
    std::span<InstancedProps* const> Instanced() const { return instanced_; }
    std::span<Light* const> Lights() const { return lights_; }
    std::span<SkySettings* const> Skies() const { return skies_; }
    std::span<WaterSurface* const> Waters() const { return waters_; }
    std::span<Billboard* const> Billboards() const { return billboards_; }

    /// The screen camera tagged "MainCamera", else the first enabled screen camera, else null.
    Camera* MainCamera() const;
    /// The enabled cameras that draw into target textures, in the order they joined.
    void TextureCameras(std::vector<Camera*>& out) const;
    /// The brightest directional light, or null.
    Light* Sun() const;
    /// The first enabled sky settings, or null.
    SkySettings* Sky() const { return skies_.empty() ? nullptr : skies_.front(); }

    void Add(Camera& c) { cameras_.push_back(&c); }
    void Remove(Camera& c) { Erase(cameras_, &c); }
    void Add(MeshRenderer& r) { meshRenderers_.push_back(&r); }
    void Remove(MeshRenderer& r) { Erase(meshRenderers_, &r); }
    void Add(InstancedProps& p) { instanced_.push_back(&p); }
    void Remove(InstancedProps& p) { Erase(instanced_, &p); }
    void Add(Light& l) { lights_.push_back(&l); }
    void Remove(Light& l) { Erase(lights_, &l); }
    void Add(SkySettings& s) { skies_.push_back(&s); }
    void Remove(SkySettings& s) { Erase(skies_, &s); }
    void Add(WaterSurface& w) { waters_.push_back(&w); }
    void Remove(WaterSurface& w) { Erase(waters_, &w); }
    void Add(Billboard& b) { billboards_.push_back(&b); }
    void Remove(Billboard& b) { Erase(billboards_, &b); }

private:
    template <typename T>
    static void Erase(std::vector<T*>& list, T* item) {
        for (size_t i = list.size(); i-- > 0;)
            if (list[i] == item) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }

    World& world_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<InstancedProps*> instanced_;
    std::vector<Light*> lights_;
    std::vector<SkySettings*> skies_;
    std::vector<WaterSurface*> waters_;
    std::vector<Billboard*> billboards_;
};

}  // namespace prowl
