// AdvertMoment: marks what shows while a player can take an advert (a pause, a death, a result, a menu).
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// Scenes put it on the panels whose showing stops play or ends it (the pause, death and
/// result panels) and on a menu. While one of them shows, that is, its object is active and
/// not scaled to zero, the game's own full-screen adverts may come; at any other time play
/// is on (or a loading screen leads into it) and they do not.
class AdvertMoment : public Behaviour {
    PROWL_COMPONENT(AdvertMoment, Behaviour)
public:
    /// Some marked object of the current world shows now.
    static bool Now();
};

}  // namespace prowl
