// SC_SpellDuration, LifeTime and DestroySelf: a destruction scheduled on the first frame.
#include "game/presentation/SelfRemoval.h"

#include "engine/World.h"

namespace prowl {

void SC_SpellDuration::Start() { GetWorld().Destroy(Object(), spellDuration); }
void SC_SpellDuration::Bind(Binder& b) { b.Field("spellDuration", &SC_SpellDuration::spellDuration); }

void LifeTime::Start() { GetWorld().Destroy(Object(), lifeTime); }
void LifeTime::Bind(Binder& b) { b.Field("lifeTime", &LifeTime::lifeTime); }

void DestroySelf::Start() { GetWorld().Destroy(Object(), Delay); }

}  // namespace prowl
