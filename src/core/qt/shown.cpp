// SPDX-License-Identifier: MIT
#include "core/qt/shown.h"

#include <QCoreApplication>
#include <string>

namespace pikorino {

// translate needs a null-terminated key, which a string_view need not have.
QString Shown(std::string_view source) {
    return QCoreApplication::translate("Shown", std::string(source).c_str());
}

}  // namespace pikorino
