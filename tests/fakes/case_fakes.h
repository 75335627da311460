// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/carrying_case.h"

namespace pikorino::fakes {

// The file as bytes in memory; what happens to it goes into a shared event log.
class MemoryCaseFile final : public CarryingCaseFile {
  public:
    // Holds a reference, so the vector must outlive the fake; sharing it with RecordingMessages
    // keeps file actions and message boxes in one ordered log.
    explicit MemoryCaseFile(std::vector<std::string>& events) : events(events) {}

    bool Exists() const override { return bytes.has_value(); }
    // With readable false, Read gives nothing while Exists still reports the file.
    std::optional<std::string> Read() const override { return readable ? bytes : std::nullopt; }
    // "write" is logged and onWrite runs before writable is checked, so refused writes are logged
    // too and the hook can still change writable or bytes for this very write.
    bool Write(std::string_view written) override {
        events.push_back("write");
        if (onWrite) {
            onWrite();
        }
        if (!writable) {
            return false;
        }
        bytes = std::string(written);
        return true;
    }
    // A refused removal is still logged and leaves bytes as they were.
    bool Remove() override {
        events.push_back("remove");
        if (!removable) {
            return false;
        }
        bytes.reset();
        return true;
    }
    std::string Path() const override { return "/opt/pikorino/キャリングケース"; }

    std::vector<std::string>& events;
    // nullopt: there is no file.
    std::optional<std::string> bytes;
    bool readable = true;
    bool writable = true;
    bool removable = true;
    std::function<void()> onWrite;
};

// Logs every box as "information <title>: <text>" or "critical <title>: <text>\r\n<path>".
class RecordingMessages final : public CarryingCaseMessages {
  public:
    explicit RecordingMessages(std::vector<std::string>& events) : events(events) {}

    void ShowInformation(std::string_view title, std::string_view text) override {
        Record("information", title, text);
    }
    void ShowCritical(std::string_view title, std::string_view text,
                      std::string_view path) override {
        // The path follows the text after a "\r\n", as one logged entry.
        Record("critical", title, std::string(text) + "\r\n" + std::string(path));
    }

    std::vector<std::string>& events;
    std::function<void()> onShow;

  private:
    // onShow runs after the entry is logged, so the hook already sees it in events.
    void Record(std::string_view kind, std::string_view title, std::string_view text) {
        events.push_back(std::string(kind) + " " + std::string(title) + ": " + std::string(text));
        if (onShow) {
            onShow();
        }
    }
};

}  // namespace pikorino::fakes
