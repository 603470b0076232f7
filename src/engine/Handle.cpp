// The handle table behind Ref<T>.
#include "engine/Handle.h"

namespace prowl {

Handled::Handled() {
    // Ids are never reused; 0 is skipped when the count wraps after four billion objects.
    id_ = ++lastId_;
    if (id_ == 0) id_ = ++lastId_;
    if (freeSlots_.empty()) {
        slot_ = static_cast<uint32_t>(occupants_.size());
        occupants_.push_back(id_);
    } else {
        slot_ = freeSlots_.back();
        freeSlots_.pop_back();
        occupants_[slot_] = id_;
    }
}

Handled::~Handled() {
    occupants_[slot_] = 0;
    freeSlots_.push_back(slot_);
}

bool Handled::ReleaseTable() {
    if (LiveCount() > 0) return false;
    std::vector<uint32_t>().swap(occupants_);
    std::vector<uint32_t>().swap(freeSlots_);
    return true;
}

}  // namespace prowl
