// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace artgen {

// Every shipped picture with its path under assets/.
std::vector<std::pair<QString, QImage>> AllPictures();

// Writes them under dir; false if any file could not be written.
bool WriteAssets(const QString& dir);

}  // namespace artgen
