#pragma once

#include <string>

namespace game {

class GameRuntime;
struct GameScene;
struct RunFigures;

// The player's state as one JSON object: position, health, alive, equipped weapon with its clip
// and reserve, seat ("state": "outside", "entering", "seated" or "exiting"; while it has a seat,
// "driver" and the "car" by name), kills.
std::string DescribePlayer(const GameScene& scene);

// The play session as one JSON object: the "mode" ("creative" or "timed"), "score", "money" (the
// wallet), "combo" and "multi_kills" running, whether the counters are "frozen", and in the timed
// mode the "time_left" (seconds) and whether the timer "ended".
std::string DescribeSession(const GameScene& scene);

// The officers alive and sent since the last despawn, and the reinforcement and wave pause while
// they run.
std::string DescribePolice(const GameScene& scene);

// The line a run ends with, as one JSON object: frames, game time, wall time, seed, frame times
// (and draw calls when windowed), the scene-ready time once the game scene played a frame, and the
// player, the session, the "people" (their "count" and how many are "fleeing" and "fighting"), the
// "traffic" (how many cars are "driven" by their drivers and how many of those are "stuck") and the
// "police" when there is a game scene, and the "mission" once one was started ("id", "result",
// "status", "progress", "required" and, with a time limit, "time_left").
std::string DescribeRun(const GameRuntime& runtime, const RunFigures& run);

}  // namespace game
