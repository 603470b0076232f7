// The missions' objective zones: each ring shows where its zone reacts to the
// character.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/flow/StaticClass.h"
#include "game/missions/GameMenuHandler.h"
#include "game/missions/MissionObjective.h"
#include "game/missions/ZoneMarker.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

struct MissionWorld {
  explicit MissionWorld(int mission) {
    Prefs::Install(nullptr);
    StaticClass::Reset();
    StaticClass::levelIndex = mission;
    w.Scenes().SetPrepareInline(true);
    RegisterContent();
    EXPECT_TRUE(w.Scenes().SwitchNow("Game"));
    w.RunFrames(2);
    FindOfType<GameMenuHandler>()->OnButton("ObjectiveOK");
    player = FindWithTag("Player");
  }
  /// The mission's zones that carry a ring, the hidden ones (the drop point)
  /// shown.
  std::vector<GameObject *> MarkedZones() {
    std::vector<GameObject *> zones;
    GameObject &root = *w.Find("Levels")->FindChild(
        "Mission" + std::to_string(StaticClass::levelIndex));
    for (GameObject *o : w.AllObjects())
      if (o->Get<ZoneMarker>() && o->Parent() &&
          o->Parent()->Get<PlayerZone>()) {
        for (GameObject *up = o; up; up = up->Parent())
          if (up == &root)
            zones.push_back(o->Parent());
      }
    return zones;
  }
  /// Puts the character `gap` metres from the zone's ring, its body towards it
  /// (a negative gap: that far over the ring), and lets the physics report.
  void StandBy(GameObject &zone, float gap) {
    const float body = player->Get<CharacterController>()->radius;
    const float ring =
        zone.FindChild(zone.Name() + "Marker/" + zone.Name() + "Ring")
            ->LocalScale()
            .x;
    player->SetPosition(zone.Position() + Vec3{-(ring + body + gap), 0, 0});
    w.RunFrames(6);
  }
  World w;
  GameObject *player = nullptr;
};

TEST(ObjectiveZones, EachRingIsTheEdgeOfItsZone) {
  for (int mission : {1, 2, 3, 5, 6, 9}) {
    for (float gap : {0.25f, -0.25f}) {
      MissionWorld t(mission);
      const std::vector<GameObject *> zones = t.MarkedZones();
      ASSERT_FALSE(zones.empty()) << "mission " << mission;
      for (GameObject *zone : zones) {
        zone->SetActive(true);
        const CapsuleCollider *volume = zone->Get<CapsuleCollider>();
        ASSERT_NE(volume, nullptr) << zone->Name();
        EXPECT_FLOAT_EQ(
            zone->FindChild(zone->Name() + "Marker/" + zone->Name() + "Ring")
                ->LocalScale()
                .x,
            volume->radius)
            << zone->Name();
        t.StandBy(*zone, gap);
        EXPECT_EQ(zone->Get<PlayerZone>()->once, gap > 0)
            << "mission " << mission << ", " << zone->Name() << ", " << gap
            << " m from the ring";
      }
    }
  }
}

} // namespace
} // namespace prowl
