// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/shell.h"

namespace pikorino {

inline constexpr const char* kCarryingCaseFileName = "キャリングケース";

// The carrying-case file in the program's folder.
class CarryingCaseFile {
  public:
    virtual ~CarryingCaseFile() = default;
    virtual bool Exists() const = 0;
    // The whole content, or nullopt when the file cannot be opened or read.
    virtual std::optional<std::string> Read() const = 0;
    // Creates or replaces the file and closes it; false when any of that failed.
    virtual bool Write(std::string_view bytes) = 0;
    virtual bool Remove() = 0;
    // As the user should see it in a message.
    virtual std::string Path() const = 0;
};

// Modal message boxes: each call returns once the user has closed the box. Title and text are
// source texts, shown translated; the path follows the text on a line of its own, as it is.
class CarryingCaseMessages {
  public:
    virtual ~CarryingCaseMessages() = default;
    virtual void ShowInformation(std::string_view title, std::string_view text) = 0;
    virtual void ShowCritical(std::string_view title, std::string_view text,
                              std::string_view path) = 0;
};

// Writes both slots to the file, empties the store, says so and ends the program. Returns false
// when the file could not be written: then nothing is deleted and the program runs on.
bool ExportCarryingCase(Context& ctx, Shell& shell, CarryingCaseFile& file,
                        CarryingCaseMessages& messages);

// Takes both slots over from the file into the store when there is one, deletes it and says so.
// A file that cannot be read in full is reported and left alone, as is the store.
void ImportCarryingCase(Context& ctx, Shell& shell, CarryingCaseFile& file,
                        CarryingCaseMessages& messages);

}  // namespace pikorino
