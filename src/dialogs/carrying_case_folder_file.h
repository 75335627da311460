// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#include "dialogs/carrying_case.h"

namespace pikorino {

// The carrying-case file in a folder on disk (the program's own folder).
class CarryingCaseFolderFile final : public CarryingCaseFile {
  public:
    explicit CarryingCaseFolderFile(const std::filesystem::path& folder);

    bool Exists() const override;
    std::optional<std::string> Read() const override;
    bool Write(std::string_view bytes) override;
    bool Remove() override;
    std::string Path() const override;

  private:
    std::filesystem::path path_;
};

}  // namespace pikorino
