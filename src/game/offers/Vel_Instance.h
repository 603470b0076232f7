// Vel_Instance: the singleton base of the gift-notice managers.
#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace prowl {

/// The first T created becomes the instance; a later one removes its own scene object on
/// creation and takes no part. With `isDontDestroy` set the instance's object survives
/// scene changes; otherwise a later scene that holds a T makes a fresh one. A T that
/// overrides Awake calls this one first and stops when IsInstance() is false.
template <typename T>
class Vel_Instance : public Behaviour {
    PROWL_COMPONENT(Vel_Instance, Behaviour)
public:
    bool isDontDestroy = false;

    /// The live instance, or null: one whose object has been destroyed counts as absent.
    static T* Instance() { return _Instance.Get(); }

    void Awake() override {
        if (T* live = Instance(); live && live != this) {
            Destroy(Object());
            return;
        }
        _Instance = static_cast<T*>(this);
        if (isDontDestroy) DontDestroyOnLoad(Object());
    }

    bool IsInstance() const { return Instance() == this; }

    static void Bind(Binder& b) { b.Field("isDontDestroy", &Vel_Instance::isDontDestroy); }

protected:
    static inline Ref<T> _Instance;
};

}  // namespace prowl
