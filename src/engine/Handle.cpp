// The process-wide handle table behind Ref<T>.
#include "engine/Handle.h"

#include <vector>

namespace prowl {
namespace {

// Generations start at 1 so a default handle (generation 0) never matches.
struct HandleTable {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> freeSlots;
};

HandleTable& Table() {
    static HandleTable t;
    return t;
}

}  // namespace

Handled::Handled() {
    HandleTable& t = Table();
    if (t.freeSlots.empty()) {
        slot_ = static_cast<uint32_t>(t.generations.size());
        t.generations.push_back(1);
    } else {
        slot_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    }
    generation_ = t.generations[slot_];
}

Handled::~Handled() {
    HandleTable& t = Table();
    ++t.generations[slot_];
    t.freeSlots.push_back(slot_);
}

bool Handled::IsAlive(uint32_t slot, uint32_t generation) {
    const HandleTable& t = Table();
    return slot < t.generations.size() && t.generations[slot] == generation;
}

}  // namespace prowl
