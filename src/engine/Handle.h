// Weak handles: Ref<T> reads empty once the object it names has been destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace prowl {

/// Base of everything a Ref can name (scene objects and components). Each instance takes a
/// slot in the handle table and an id never given out before in this process; a slot holds
/// its occupant's id, so a handle to a destroyed object misses even once the slot is reused,
/// and the table can be emptied between sessions without old handles naming new objects.
class Handled {
public:
    Handled();
    virtual ~Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

    uint32_t HandleSlot() const { return slot_; }
    uint32_t HandleGeneration() const { return id_; }
    /// Asked on every use of a Ref, so it is inline and reads a plain table.
    static bool IsAlive(uint32_t slot, uint32_t id) { return slot < occupants_.size() && occupants_[slot] == id; }
    /// Objects and components alive now.
    static size_t LiveCount() { return occupants_.size() - freeSlots_.size(); }
    /// Empties the table when nothing is alive (the end of a session); false otherwise.
    static bool ReleaseTable();

private:
    // Id of each slot's occupant, 0 for a free slot. Constant-initialised, so it is ready
    // before any object exists.
    static inline std::vector<uint32_t> occupants_;
    static inline std::vector<uint32_t> freeSlots_;
    static inline uint32_t lastId_ = 0;
    uint32_t slot_;
    uint32_t id_;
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
    uint32_t generation_ = 0;  // the target's id; 0 names nothing
};

}  // namespace prowl
