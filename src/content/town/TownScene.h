// The mission scene "Game": the town, its people and cars, the two characters and the missions.
#pragma once

namespace prowl {

class Scene;
class LoadProgress;

/// Builds "Game" for the mission StaticClass::levelIndex names (the characters stand at its
/// start point from the first frame).
void BuildGame(Scene& scene);
/// The town's heavy art, made ahead of the scene (off the main thread in a load).
void PrepareGame(LoadProgress& progress);

}  // namespace prowl
