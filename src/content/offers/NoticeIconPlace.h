// NoticeIconPlace: where a scene shows the notice icons; where no scene places them they are hidden.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

/// Which way the notice icons line up from the strip's corner.
enum class IconEdge { Left, Right };

/// A scene object that shows the surviving notice manager's icon strip while it is active
/// and enabled: on enable it moves the strip's top corner on the `edge` side to `position`
/// canvas units from the screen's point `anchor` (0..1 each way) and shows it; on disable
/// (its scene left, or a panel covering what it sits in switching it off) it hides the
/// strip again. Hidden means scaled to zero, not deactivated: the icons keep counting down
/// and cannot be tapped. One place per scene.
class NoticeIconPlace : public Behaviour {
    PROWL_COMPONENT(NoticeIconPlace, Behaviour)
public:
    Vec2 anchor{0, 1};
    Vec2 position{0, 0};
    IconEdge edge = IconEdge::Left;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace prowl
