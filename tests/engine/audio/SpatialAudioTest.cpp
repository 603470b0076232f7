// Spatial sources: their voices start where their object is and follow it; the listener is
// the main camera; plain sources stay unplaced.
#include <gtest/gtest.h>

#include "engine/audio/AudioFixture.h"
#include "engine/render/Camera.h"

namespace prowl::test {
namespace {

// Checks what reaches the device about places: the position of each voice and the pose of the
// listener. Objects are moved first and a frame is run after, since it is the frame that carries
// new positions over to the device.
TEST(SpatialAudio, AVoiceStartsAtItsObjectAndFollowsIt) {
    AudioWorld w;
    AudioSource& cry = w.Source(ClipOf("cry", 5));
    cry.SetSpatial(true);
    cry.Object().SetPosition({3, 0, 4});
    cry.Play();
    // The one-shot must be placed like the clip itself, hence the loop over both voices.
    cry.PlayOneShot(ClipOf("hit", 5));
    ASSERT_EQ(w.Device().Voices().size(), 2u);
    for (const auto& v : w.Device().Voices()) {
        EXPECT_TRUE(v.spatial);
        EXPECT_EQ(v.place, (Vec3{3, 0, 4}));
    }
    cry.Object().SetPosition({-2, 1, 0});
    w.world.RunFrames(1, 1.0f / 60);
    for (const auto& v : w.Device().Voices()) EXPECT_EQ(v.place, (Vec3{-2, 1, 0}));
}

TEST(SpatialAudio, APlainSourceIsHeardStraight) {
    AudioWorld w;
    AudioSource& music = w.Source(ClipOf("music", 5));
    music.Object().SetPosition({30, 0, 0});
    music.Play();
    w.world.RunFrames(1, 1.0f / 60);
    ASSERT_EQ(w.Device().Voices().size(), 1u);
    EXPECT_FALSE(w.Device().Voices()[0].spatial);
    // The object stands at x = 30, but a source that is not spatial leaves its voice's place at
    // the default.
    EXPECT_EQ(w.Device().Voices()[0].place, (Vec3{}));
}

TEST(SpatialAudio, TheListenerIsTheMainCamera) {
    AudioWorld w;
    GameObject& camera = w.world.Spawn("Main Camera");
    camera.SetTag(Camera::MainTag);
    camera.SetPosition({1, 2, 3});
    // A quarter turn about the up axis takes forward from +z to +x and leaves up unchanged.
    camera.SetRotation(Quat::AngleAxis(90, Vec3::Up()));
    w.Audio();
    w.world.RunFrames(1, 1.0f / 60);
    const ListenerPose& ears = w.Device().Listener();
    EXPECT_EQ(ears.position, (Vec3{1, 2, 3}));
    EXPECT_NEAR(ears.forward.x, 1, 1e-5);
    EXPECT_NEAR(ears.forward.z, 0, 1e-5);
    EXPECT_NEAR(ears.up.y, 1, 1e-5);
}

}  // namespace
}  // namespace prowl::test
