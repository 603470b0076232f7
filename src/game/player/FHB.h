// FHB: the label that shows how many revival coins the player owns.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Text;

/// Takes the label of its own object on the first frame and writes the count saved under
/// "FuHuoBi" into it every frame, in plain decimal.
class FHB : public Behaviour {
    PROWL_COMPONENT(FHB, Behaviour)
public:
    Ref<Text> T;

    void Start() override;
    void Update() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
