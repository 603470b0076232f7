// Routine ownership of its coroutine frame.
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace prowl {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::Error(std::string("Routine: ended by an exception: ") + e.what());
    } catch (...) {
        Debug::Error("Routine: ended by an exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace prowl
