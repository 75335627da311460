// SPDX-License-Identifier: MIT
#pragma once

// Marks a Japanese text that a window shows, so that lupdate collects it for the translations
// (it reads SHOWN_TEXT as QT_TRANSLATE_NOOP). The rules hand the source text itself to the
// windows, which translate every such text under the context "Shown" where they show it.
#define SHOWN_TEXT(context, text) text
