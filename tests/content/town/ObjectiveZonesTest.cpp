// The missions' objective and failure zones: each zone reacts as the character's head comes
// over its ring, and the game-over panel says which zone ended the mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/town/MissionCharacters.h"
#include "engine/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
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
    /// The mission's zones that carry a ring.
    std::vector<GameObject*> MarkedZones() {
        std::vector<GameObject*> zones;
        GameObject& root = *w.Find("Levels")->FindChild("Mission" + std::to_string(StaticClass::levelIndex));
        for (GameObject* o : w.AllObjects()) {
            if (!o->Get<ZoneMarker>() || !o->Parent() || !o->Parent()->Get<PlayerZone>()) continue;
            for (GameObject* up = o; up; up = up->Parent())
                if (up == &root) zones.push_back(o->Parent());
        }
        return zones;
    }
    static float RingRadius(GameObject& zone) {
        return zone.FindChild(zone.Name() + "Marker/" + zone.Name() + "Ring")->LocalScale().x;
    }
    /// Puts the character facing the zone with the tip of its head `gap` metres short of the
    /// zone's ring (a negative gap: that far over it), and lets the physics report.
    void StandBy(GameObject& zone, float gap) {
        const float head = player->Get<CharacterController>()->radius + MissionCharacterHeadReach();
        player->SetPosition(zone.Position() + Vec3{-(RingRadius(zone) + head + gap), 0, 0});
        player->SetRotation(Quat::AngleAxis(90, Vec3::Up()));
        w.RunFrames(6);
    }
    World w;
    GameObject* player = nullptr;
};

TEST(ObjectiveZones, EachReactsAsTheCharactersHeadComesOverItsRing) {
    for (int mission : {1, 2, 3, 5, 6, 9}) {
        for (float gap : {0.25f, -0.25f}) {
            MissionWorld t(mission);
            const std::vector<GameObject*> zones = t.MarkedZones();
            ASSERT_FALSE(zones.empty()) << "mission " << mission;
            for (GameObject* zone : zones) {
                zone->SetActive(true);  // the drop point waits hidden for the pick-up
                ASSERT_NE(zone->Get<CapsuleCollider>(), nullptr) << zone->Name() << " is round, as its ring";
                t.StandBy(*zone, gap);
                EXPECT_EQ(zone->Get<PlayerZone>()->once, gap > 0)
                    << "mission " << mission << ", " << zone->Name() << ", " << gap << " m short of the ring";
            }
        }
    }
}

TEST(FailureZones, TheGameOverPanelSaysHowTheMissionWasLost) {
    struct Case {
        const char* zone;
        Vec3 offset;  ///< from the zone's placement, where the character is put
        const char* reason;
    };
    for (const Case& c : {Case{"Drum1", {0.8f, 0, 0}, "被燃烧的油桶烧伤了"}, Case{"RiverFailZone", {}, "掉进了河里"},
                          Case{"SeaFailZoneWest", {}, "掉进了海里"}}) {
        MissionWorld t(2);
        t.player->SetPosition(t.w.Find(c.zone)->Position() + c.offset);
        t.w.RunFrames(6);
        ASSERT_NE(t.w.Find("gameover"), nullptr) << c.zone;
        GameObject* line = t.w.Find("gameover/FailReason");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Get<Text>()->text, c.reason) << c.zone;
    }
}

}  // namespace
}  // namespace prowl
