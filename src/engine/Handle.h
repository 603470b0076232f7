// Weak handles: Ref<T> reads empty once the object it names has been destroyed.
#pragma once

#include <cstdint>
#include <vector>

namespace prowl {

/// Base of everything a Ref can name (scene objects and components). Each instance owns a
/// slot in a process-wide table; destruction bumps the slot's generation so old handles miss.
class Handled {
public:
    Handled();
    virtual ~Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

    uint32_t HandleSlot() const { return slot_; }
    uint32_t HandleGeneration() const { return generation_; }
    /// Asked on every use of a Ref, so it is inline and reads a plain table.
    static bool IsAlive(uint32_t slot, uint32_t generation) {
        return slot < generations_.size() && generations_[slot] == generation;
    }

private:
    // Generation of each slot; starts at 1 so a default handle (generation 0) never matches.
    // Constant-initialised, so it is ready before any object exists.
    static inline std::vector<uint32_t> generations_;
    static inline std::vector<uint32_t> freeSlots_;
    uint32_t slot_;
    uint32_t generation_;
};

/// A weak handle to a scene object or component. It never dangles: after the target is
/// destroyed Get() returns nullptr and the handle converts to false.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <typename U>
    Ref(const Ref<U>& other) { Reset(other.Get()); }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        if (target) {
            slot_ = target->HandleSlot();
            generation_ = target->HandleGeneration();
        }
    }
    T* Get() const { return ptr_ && Handled::IsAlive(slot_, generation_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace prowl
