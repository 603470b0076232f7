// The process-wide handle table behind Ref<T>.
#include "engine/Handle.h"

namespace prowl {

Handled::Handled() {
    if (freeSlots_.empty()) {
        slot_ = static_cast<uint32_t>(generations_.size());
        generations_.push_back(1);
    } else {
        slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
    generation_ = generations_[slot_];
}

Handled::~Handled() {
    ++generations_[slot_];
    freeSlots_.push_back(slot_);
}

}  // namespace prowl
