// The kind table: tags, health, attack flags, approach distances, bites, experience,
// task counters, destruction delays and fall-out rules of the six wild kinds.
#include "game/wildlife/AnimalTraits.h"

#include <array>

#include "engine/World.h"
#include "game/modes/TaskPanel.h"

namespace prowl {
namespace {

// Every task panel of that type present at the moment of the death counts it.
template <typename Task, int Task::*Counter>
void RaiseEvery(World& world) {
    for (Component* c : world.FindAllOfType(TypeOf<Task>())) static_cast<Task*>(c)->*Counter += 1;
}

constexpr std::array<AnimalTraits, 6> Table{{
    //  tag     hp   attack flag  approach bite  exp base/span eaten  fall-out    task counter
    {"dear", 120, "dearatk", 66, 0.04f, 25, 5, 0.8f, -10, 1.0f, nullptr},
    {"pig", 150, "pigatk", 44, 0.04f, 10, 5, 0.8f, -10, 1.0f, &RaiseEvery<Task1, &Task1::killPigsAmount>},
    {"goat", 150, "goatatk", 34, 0.04f, 15, 5, 0.8f, -10, 1.0f, &RaiseEvery<Task7, &Task7::killgoatsAmount>},
    {"bull", 250, "bullatk", 74, 0.04f, 25, 6, 0.8f, -10, 1.0f, &RaiseEvery<Task4, &Task4::killBullsAmount>},
    {"wolf", 100, "wolfatk", 30, 0.045f, 30, 10, 0.8f, -10, 1.0f, &RaiseEvery<Task2, &Task2::killWolvesAmount>},
    {"bear", 100, "bearatk", 50, 0.05f, 50, 20, 1.0f, -30, 0.8f, &RaiseEvery<Task3, &Task3::killBearsAmount>},
}};

}  // namespace

const AnimalTraits& TraitsOf(WildKind kind) { return Table[static_cast<size_t>(kind)]; }

}  // namespace prowl
