// SPDX-License-Identifier: MIT
#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/date.h"
#include "dialogs/carrying_case_codec.h"

namespace pikorino::fixtures {

// Returns the DateFromParts value; the time defaults to midnight.
inline double At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateFromParts({year, month, day, hour, minute, second});
}

// PIKORINO_CASE_FIXTURES gives the folder; binary mode keeps CRLF and the byte order mark; a
// missing file throws rather than yielding empty bytes.
inline std::string ReadCaseFixture(const std::string& name) {
    std::ifstream in(std::string(PIKORINO_CASE_FIXTURES) + "/" + name, std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing fixture " + name);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Line 1 of only_slot_1_kept.txt.
inline CarriedSlot HamChan() {
    // Field order follows the line: flag, name, cnt_Move, cnt_Click, val_Age, Lastdate, Lastdate2,
    // the three Lastdate3 values, flg_Food, flg_Water, flg_Toilet, val_Love.
    return {true,
            "ハムちゃん",
            1500,
            120,
            42,
            At(2026, 11, 24, 9, 15, 0),
            At(2027, 1, 4, 21, 30, 5),
            {At(2027, 1, 5), At(2027, 1, 4, 23, 59, 59), At(2027, 1, 5, 8, 0, 0)},
            true,
            false,
            true,
            37};
}

// Line 2 of only_slot_2_kept.txt: a comma in the name, negative numbers, a time on the zero day.
inline CarriedSlot HamKun() {
    // Slot 2 is kept while its three flags differ from HamChan's, and the first Lastdate3 is a
    // time on 30 December 1899.
    return {true,
            "ハム,くん",
            -25,
            -1,
            3,
            At(2027, 1, 2, 12, 0, 0),
            At(2027, 1, 5, 7, 45, 30),
            {At(1899, 12, 30, 12, 34, 56), At(2027, 1, 5), At(2027, 1, 5, 6, 0, 0)},
            false,
            true,
            false,
            -4};
}

// Line 1 of utf8_name.txt: quotation marks, and characters CP932 cannot hold.
inline CarriedSlot QuotedYenHamster() {
    // The name mixes doubled quotation marks, a yen sign and an emoji, so the file must be written
    // as UTF-8.
    return {true,
            "\"ハム\"¥🐹",
            7,
            8,
            9,
            At(2027, 1, 1, 0, 0, 1),
            At(2027, 1, 5, 10, 0, 0),
            {At(2027, 1, 5, 9, 0, 0), At(2027, 1, 5, 9, 30, 0), At(2027, 1, 5, 9, 45, 0)},
            true,
            true,
            true,
            100};
}

struct CaseFixture {
    const char* file;
    CarriedSlots slots;
};

// Each file pairs with the two slots it holds; CarriedSlot{} is the blank line for a free slot.
inline std::vector<CaseFixture> CaseFixtures() {
    return {
        {"only_slot_1_kept.txt", {HamChan(), CarriedSlot{}}},
        {"only_slot_2_kept.txt", {CarriedSlot{}, HamKun()}},
        {"utf8_name.txt", {QuotedYenHamster(), CarriedSlot{}}},
    };
}

}  // namespace pikorino::fixtures
