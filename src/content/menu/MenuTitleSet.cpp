// The title's 3D set: a meadow in low sun, trees, the predator standing in it, and the music.
#include "content/menu/MenuParts.h"

#include "content/menu/MenuArt.h"
#include "content/player/Predator.h"
#include "content/world/AnimalArt.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneAssets.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedProps.h"
#include "engine/render/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkySettings.h"

namespace prowl {

namespace {

// Builds the scene behind the title menu and hands back the parts its caller may want to handle as
// a group. MenuPredatorController makes one animation controller and keeps it in the scene's
// assets, under a struct of its own, so the title's predator and the one in the skin preview share
// it. BuildMenuTitleSet spawns ground, plants, predator, camera, light, sky and music in one pass.
// The predator's height comes from the menu's ground function, and meshes, plant placements and
// music come from the shared MenuArt.
struct MenuControllerAsset {
    std::shared_ptr<const AnimatorController> controller;
};

}  // namespace

std::shared_ptr<const AnimatorController> MenuPredatorController() {
    return SceneAssets::Current().GetOrMake<MenuControllerAsset>([] {
        const AnimalArt& art = AnimalArtFor(AnimalKind::Predator);
        auto c = std::make_shared<AnimatorController>();
        AnimatorLayer& base = c->AddLayer("Base");
        base.AddState("idle", art.Clip("idle")).Speed(0.7f);
        base.AddState("howl", art.Clip("howl")).Speed(0.8f);
        // Neither transition is given a condition besides its exit time, so the two states hand
        // over to each other without any parameter being set from code.
        base.AddTransition("idle", "howl").ExitTime(5).Blend(0.4f);
        base.AddTransition("howl", "idle").ExitTime(1).Blend(0.4f);
        return MenuControllerAsset{c};
    }).controller;
}

std::vector<GameObject*> BuildMenuTitleSet(Scene& s) {
    const MenuArt& art = GetMenuArt();
    GameObject& meadow = s.Spawn("Meadow");
    meadow.Add<MeshRenderer>([&](MeshRenderer& r) { r.mesh = art.ground; });
    GameObject& plants = s.Spawn("Plants");
    int group = 0;
    for (const MenuArt::Plant& plant : art.plants) {
        // Each kind of plant gets one batch object, a child of Plants, named Plants1, Plants2 and
        // so on. The parent alone goes into the returned list and stands for all the batches.
        GameObject& batch = s.Spawn("Plants" + std::to_string(++group), &plants);
        InstancedProps& drawn = batch.Add<InstancedProps>([&](InstancedProps& ip) {
            ip.mesh = plant.mesh;
            ip.castShadows = plant.castShadows;
        });
        for (const PropPlacement& p : plant.placements) drawn.AddPlacement(p.position, p.yaw, p.scale);
    }

    GameObject& predator = s.Spawn("MenuPredator");
    // The height is sampled at the same x and z the animal stands on, then lowered by 0.05 so the
    // feet sink slightly into the ground instead of hovering. Moving it means changing both pairs.
    predator.SetPosition({0, MenuGroundHeight(0, 0) - 0.05f, 0});
    predator.SetRotation(Quat::AngleAxis(235, Vec3::Up()));
    SpawnSkinnedPredatorModel(predator);
    predator.Add<Animator>([](Animator& a) { a.controller = MenuPredatorController(); });

    GameObject& camera = s.Spawn("Main Camera");
    camera.SetTag(Camera::MainTag);
    // The animal stands right of the middle, turned toward the viewer, clear of the buttons.
    const Vec3 eye{0.4f, 1.25f, -4.7f}, look{-1.1f, 0.62f, 0};
    camera.SetPosition(eye);
    // The view aims left of the animal on purpose: the look direction is 1.5 left over 4.7
    // forward, about 18 degrees, while the animal at the origin lies only about 5 degrees left, so
    // it appears some 13 degrees right of centre.
    camera.SetRotation(Quat::LookRotation(look - eye));
    camera.Add<Camera>([](Camera& c) {
        c.fieldOfView = 50;
        // Leaves out the preview layers, so the shop's turntable model is drawn only by its own
        // camera.
        c.cullingMask = Layers::AllBut(Layers::Previews);
    });

    GameObject& sun = s.Spawn("Sun");
    sun.SetRotation(Quat::Euler(28, 60, 0));
    sun.Add<Light>([](Light& l) {
        l.type = LightType::Directional;
        l.color = Color::Rgb(255, 226, 180);
        l.intensity = 1.15f;
    });
    GameObject& sky = s.Spawn("Sky");
    sky.Add<SkySettings>([](SkySettings& settings) {
        settings.dayZenith = Color::Rgb(84, 132, 196);
        settings.dayHorizon = Color::Rgb(236, 212, 178);
        settings.dayAmbient = Color::Rgb(132, 128, 138);
        settings.fogDensity = 0.02f;
    });

    s.Spawn("MenuMusic").Add<AudioSource>([&](AudioSource& a) {
        a.SetClip(art.music);
        a.SetLoop(true);
        a.SetVolume(0.55f);
        a.SetPlayOnAwake(true);
    });
    // Camera, sun and music are not in the list, so whatever the caller does to the listed objects
    // leaves them alone.
    return {&meadow, &plants, &predator, &sky};
}

}  // namespace prowl
