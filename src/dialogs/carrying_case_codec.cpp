// SPDX-License-Identifier: MIT
#include "dialogs/carrying_case_codec.h"

#include <charconv>
#include <cstdio>

#include "core/date.h"
#include "dialogs/carrying_case_charset.h"

namespace pikorino {
namespace {

// The UTF-8 byte-order mark: DecodeCarryingCase reads a file that starts with it as UTF-8 and any
// other file as CP932.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Every line, the last one included, ends in CR LF. ReadLine requires it, so a file without its
// final line end fails to decode.
constexpr std::string_view kLineEnd = "\r\n";
// EncodeLine writes the fields in the same order ReadLine reads them; changing one requires
// changing the other.
constexpr int kFieldCount = 14;

std::string FlagField(bool value) {
    return value ? "#TRUE#" : "#FALSE#";
}

// Commas, CR and LF inside the name are written unchanged. ReadQuoted only looks for quotation
// marks, so they read back as they were written.
std::string QuotedField(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += c;
        }
    }
    return out + '"';
}

// Neither part depends on the regional format; the zero day and midnight drop their part, so a
// date that is zero in both is written as its time alone.
std::string DateField(double date) {
    const DateParts p = PartsFromDate(date);
    // 64 bytes is well above the 21 characters of the longest form, even with a wider year.
    char buffer[64];
    if (p.year == 1899 && p.month == 12 && p.day == 30) {
        std::snprintf(buffer, sizeof buffer, "#%02d:%02d:%02d#", p.hour, p.minute, p.second);
    } else if (p.hour == 0 && p.minute == 0 && p.second == 0) {
        // For example, midnight on 2027-03-04 is written #2027-03-04#, and five past eight that
        // morning is written #2027-03-04 08:05:00#.
        std::snprintf(buffer, sizeof buffer, "#%04d-%02d-%02d#", p.year, p.month, p.day);
    } else {
        std::snprintf(buffer, sizeof buffer, "#%04d-%02d-%02d %02d:%02d:%02d#", p.year, p.month,
                      p.day, p.hour, p.minute, p.second);
    }
    return buffer;
}

std::string EncodeLine(const CarriedSlot& s) {
    const std::string fields[kFieldCount] = {
        FlagField(s.flg_Game),       QuotedField(s.ham_Name),    std::to_string(s.cnt_Move),
        std::to_string(s.cnt_Click), std::to_string(s.val_Age),  DateField(s.Lastdate),
        DateField(s.Lastdate2),      DateField(s.Lastdate3[0]),  DateField(s.Lastdate3[1]),
        DateField(s.Lastdate3[2]),   FlagField(s.flg_Food),      FlagField(s.flg_Water),
        FlagField(s.flg_Toilet),     std::to_string(s.val_Love),
    };
    std::string line;
    for (int i = 0; i < kFieldCount; ++i) {
        line += fields[i];
        // Fields are joined by commas, and CR LF follows the fourteenth, giving lines like
        // #TRUE#,"Name",12,3,…,#FALSE#,5 followed by CR LF.
        line += i + 1 < kFieldCount ? std::string_view(",") : kLineEnd;
    }
    return line;
}

// Each reader consumes its field from the front of rest and fails without a complete one.
bool Take(std::string_view& rest, std::string_view literal) {
    // On a mismatch rest is left untouched, so a caller can try another literal from the same
    // place.
    if (!rest.starts_with(literal)) {
        return false;
    }
    rest.remove_prefix(literal.size());
    return true;
}

bool ReadFlag(std::string_view& rest, bool& out) {
    // Only these exact upper-case spellings are accepted, so #true# or a flag with spaces fails.
    if (Take(rest, "#TRUE#")) {
        out = true;
        return true;
    }
    if (Take(rest, "#FALSE#")) {
        out = false;
        return true;
    }
    return false;
}

// A doubled quotation mark inside stands for one.
bool ReadQuoted(std::string_view& rest, std::string& out) {
    if (!Take(rest, "\"")) {
        return false;
    }
    out.clear();
    for (;;) {
        // Quoted text runs to the next quotation mark that is not doubled. For example, "a""b",
        // yields out a"b and leaves rest at the comma.
        const std::size_t quote = rest.find('"');
        if (quote == std::string_view::npos) {
            return false;
        }
        out.append(rest.substr(0, quote));
        rest.remove_prefix(quote + 1);
        // A quotation mark followed by anything other than a second one closes the field.
        if (!Take(rest, "\"")) {
            return true;
        }
        out += '"';
    }
}

bool ReadWhole(std::string_view& rest, std::int32_t& out) {
    // The number runs up to the next comma or CR. from_chars takes a leading minus but no plus
    // sign or spaces, and the end check rejects trailing text such as 12x. A value outside the
    // int32 range fails too.
    const std::string_view text = rest.substr(0, rest.find_first_of(",\r"));
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return false;
    }
    rest.remove_prefix(text.size());
    return true;
}

bool ReadDigits(std::string_view text, int& out) {
    // Only ASCII digits are allowed, so signs fail. The from_chars result is not checked because
    // callers pass at most four digits, which always fit an int.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    std::from_chars(text.data(), text.data() + text.size(), out);
    return true;
}

// Callers pass text at least 10 characters long, so positions 4 and 7 exist. ReadTimeParts always
// gets exactly 8 characters.
bool ReadDateParts(std::string_view text, DateParts& p) {
    return ReadDigits(text.substr(0, 4), p.year) && text[4] == '-' &&
           ReadDigits(text.substr(5, 2), p.month) && text[7] == '-' &&
           ReadDigits(text.substr(8, 2), p.day);
}

bool ReadTimeParts(std::string_view text, DateParts& p) {
    return ReadDigits(text.substr(0, 2), p.hour) && text[2] == ':' &&
           ReadDigits(text.substr(3, 2), p.minute) && text[5] == ':' &&
           ReadDigits(text.substr(6, 2), p.second);
}

bool ReadDate(std::string_view& rest, double& out) {
    if (!Take(rest, "#")) {
        return false;
    }
    const std::size_t close = rest.find('#');
    if (close == std::string_view::npos) {
        return false;
    }
    const std::string_view text = rest.substr(0, close);
    DateParts p;
    bool ok = false;
    // The length picks the form: 8 is a time, 10 is a date, and 19 is both. Any other length
    // fails. In the time-only form the date parts keep DateParts' defaults, and the round-trip
    // check below requires those defaults to come back unchanged.
    if (text.size() == 8) {
        ok = ReadTimeParts(text, p);
    } else if (text.size() == 10) {
        ok = ReadDateParts(text, p);
    } else if (text.size() == 19) {
        ok = ReadDateParts(text, p) && text[10] == ' ' && ReadTimeParts(text.substr(11), p);
    }
    if (!ok) {
        return false;
    }
    // A day or time out of range (2027-02-30, 24:00:00) does not come back as the same parts.
    const double date = DateFromParts(p);
    const DateParts back = PartsFromDate(date);
    if (back.year != p.year || back.month != p.month || back.day != p.day || back.hour != p.hour ||
        back.minute != p.minute || back.second != p.second) {
        return false;
    }
    // rest advances only after the date has passed every check.
    rest.remove_prefix(close + 1);
    out = date;
    return true;
}

bool ReadLine(std::string_view& rest, CarriedSlot& s) {
    // Every field except the last must be followed by a comma. On the first failure the chain
    // stops, leaving the slot partly filled, but the decoder then discards the whole result.
    const auto next = [&rest](bool fieldRead) { return fieldRead && Take(rest, ","); };
    return next(ReadFlag(rest, s.flg_Game)) && next(ReadQuoted(rest, s.ham_Name)) &&
           next(ReadWhole(rest, s.cnt_Move)) && next(ReadWhole(rest, s.cnt_Click)) &&
           next(ReadWhole(rest, s.val_Age)) && next(ReadDate(rest, s.Lastdate)) &&
           next(ReadDate(rest, s.Lastdate2)) && next(ReadDate(rest, s.Lastdate3[0])) &&
           next(ReadDate(rest, s.Lastdate3[1])) && next(ReadDate(rest, s.Lastdate3[2])) &&
           next(ReadFlag(rest, s.flg_Food)) && next(ReadFlag(rest, s.flg_Water)) &&
           next(ReadFlag(rest, s.flg_Toilet)) && ReadWhole(rest, s.val_Love) &&
           Take(rest, kLineEnd);
}

}  // namespace

std::string EncodeCarryingCase(const CarriedSlots& slots) {
    // Both lines are converted together, so the two slots always share one encoding.
    const std::string text = EncodeLine(slots[0]) + EncodeLine(slots[1]);
    // CP932 is used only when the whole text converts exactly. Otherwise, for example when a name
    // contains ¥, the file is UTF-8 behind the mark.
    if (auto cp932 = Cp932FromUtf8(text)) {
        return std::move(*cp932);
    }
    return std::string(kByteOrderMark) + text;
}

std::optional<CarriedSlots> DecodeCarryingCase(std::string_view bytes) {
    std::optional<std::string> text;
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
        // Invalid UTF-8 after the mark leaves text empty, and the decode fails.
        if (IsValidUtf8(bytes)) {
            text = std::string(bytes);
        }
    } else {
        text = Utf8FromCp932(bytes);
    }
    if (!text) {
        return std::nullopt;
    }
    std::string_view rest = *text;
    CarriedSlots slots;
    // There must be exactly two lines with nothing after them, so a trailing blank line or a third
    // line fails.
    if (!ReadLine(rest, slots[0]) || !ReadLine(rest, slots[1]) || !rest.empty()) {
        return std::nullopt;
    }
    return slots;
}

}  // namespace pikorino
