// SPDX-License-Identifier: MIT
#include "core/fault.h"

#include <cstdio>
#include <cstdlib>

namespace pikorino {

void EndOnFault(const char* what) {
    std::fprintf(stderr, "pikorino: internal error: %s; ending without saving\n", what);
    std::fflush(stderr);
    // No destructors: nothing may write the store on the way out.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace pikorino
