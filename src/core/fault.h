// SPDX-License-Identifier: MIT
#pragma once

#include <exception>

namespace pikorino {

// A failure that is neither a store read nor a text form is a fault of the program, not of the
// user's data: one line to stderr and the program ends at once, without a save and without the
// failure path, so the store keeps what the last write left there.
[[noreturn]] void EndOnFault(const char* what);

// Runs one delivery of work; a fault escaping it ends the program.
template <typename Work>
auto RunOrEndOnFault(Work&& work) -> decltype(work()) {
    try {
        return work();
    } catch (const std::exception& e) {
        EndOnFault(e.what());
    } catch (...) {
        EndOnFault("an exception of unknown type");
    }
}

}  // namespace pikorino
