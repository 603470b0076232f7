// BriefLine: a short line that tells the player something and goes by itself.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

class Routine;

/// On a line of text: each time it is shown (activated, or `Show` while it shows), it hides
/// itself `seconds` of real time later, so it also goes while the game stands still.
class BriefLine : public Behaviour {
    PROWL_COMPONENT(BriefLine, Behaviour)
public:
    float seconds = 2.5f;

    void OnEnable() override;
    /// Shows the line, for its full time again if it already shows.
    void Show();
    static void Bind(Binder& b);

private:
    Routine Expire();
};

}  // namespace prowl
