// Component and Behaviour: enabling, routines and scheduled calls by name.
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace prowl {

// Passes a component's requests on to its World, which runs the routines and scheduled calls and
// wakes behaviours or puts them to rest.
World& Component::GetWorld() const { return state_.object->GetWorld(); }

bool Component::IsActiveAndEnabled() const { return state_.live; }

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    GameObject& o = Object();
    // The flag is already stored, so an object not yet admitted or not active keeps the new value
    // without being woken or put to rest now.
    if (!o.data_.admitted || !o.ActiveInHierarchy() || state_.destroying) return;
    World& w = o.GetWorld();
    if (on) w.Wake(*this);
    else w.GoDormant(*this);
}

uint32_t Behaviour::Hooks() const { return state_.hooks; }

void Behaviour::StartRoutine(Routine routine) { GetWorld().StartRoutine(*this, std::move(routine)); }

void Behaviour::StopAllRoutines() { GetWorld().StopRoutines(*this); }

void Behaviour::Invoke(std::string_view operation, float delay) {
    const OperationInfo* op = Type().FindOperation(operation);
    if (!op) {
        Debug::Error(std::string(Type().name) + " has no operation " + std::string(operation) + " to invoke");
        return;
    }
    // The scheduled call holds a Ref instead of a pointer and does nothing if the behaviour is
    // gone by then. The operation was looked up beforehand, so an unknown name is reported at
    // once.
    Ref<Behaviour> self(*this);
    GetWorld().Schedule(*this, delay, [self, op] {
        if (Behaviour* b = self.Get()) op->call(*b, {});
    }, std::string(operation));
}

void Behaviour::CancelInvoke(std::string_view operation) { GetWorld().CancelAll(*this, operation); }

bool Behaviour::IsInvoking(std::string_view operation) const { return GetWorld().IsScheduled(*this, operation); }

}  // namespace prowl
