// HugThirsNotice: the hunger and thirst warnings, shown while their need is at or below 0.3.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;
class Image;

class HugThirsNotice : public Behaviour {
    PROWL_COMPONENT(HugThirsNotice, Behaviour)
public:
    Ref<Image> hugBar;
    Ref<Image> thrBar;
    Ref<GameObject> hugNotice;
    Ref<GameObject> thrstyNotice;

    void Start() override;
    void Update() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
