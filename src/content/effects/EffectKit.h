// EffectKit: the game's particle effects (fire, smoke, blasts, sparks, weather...) as parts and templates.
#pragma once

#include <array>
#include <string>

namespace prowl {

class GameObject;

enum class EffectKind { Fire, Smoke, Explosion, Sparks, Splash, Dust, Magic, Snow, Fireworks, Heal, Leaves, Rain };

inline constexpr std::array<EffectKind, 12> AllEffects{EffectKind::Fire,   EffectKind::Smoke,     EffectKind::Explosion,
                                                       EffectKind::Sparks, EffectKind::Splash,    EffectKind::Dust,
                                                       EffectKind::Magic,  EffectKind::Snow,      EffectKind::Fireworks,
                                                       EffectKind::Heal,   EffectKind::Leaves,    EffectKind::Rain};

/// "Fire", "Smoke"...: the template of the effect is "Effect" followed by it.
const char* EffectName(EffectKind kind);
/// What players read: "火焰", "浓烟"...
const char* EffectCaption(EffectKind kind);
std::string EffectTemplate(EffectKind kind);

/// Builds the effect's emitters under `root` (children, so several layers can make one
/// effect). Continuous effects keep going; one-shot ones burst on their first frame. They
/// do not remove themselves: the templates add that.
void BuildEffect(GameObject& root, EffectKind kind);

/// Registers "EffectFire" ... "EffectRain", each removing itself once it has played (a
/// burst after 2 s, a lasting effect or a spell after its own time), and "FloatingLabel": a
/// number that floats over a point of the world and goes after 2 s.
void RegisterEffectTemplates();

}  // namespace prowl
