// SPDX-License-Identifier: MIT
#include "dialogs/qt/settings_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/qt/naming_dialog.h"
#include "core/store_keys.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

// A control of a dialog by the name it carries.
template <typename Control>
Control& Child(const QWidget& dialog, const QString& name) {
    // findChild searches the dialog's whole tree for an object of this type with this object name.
    Control* control = dialog.findChild<Control*>(name);
    if (control == nullptr) {
        // Throwing turns a misnamed control into a failed test with the name in its message.
        throw std::logic_error("no control named " + name.toStdString());
    }
    return *control;
}

QString NameBox(int k) {
    // For example, NameBox(0) gives "Text1(0)", the box of slot 1, and NameBox(1) gives the box of
    // slot 2.
    return QStringLiteral("Text1(%1)").arg(k);
}

using fakes::TestWorld;
using TopmostCalls = std::vector<std::pair<int, int>>;

QPushButton* Button(SettingsDialog& dialog, const char* caption) {
    // A button is found by its visible caption, and the first one that matches is used.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QString::fromUtf8(caption)) {
            return button;
        }
    }
    // Records a failure that does not stop the test and returns null.
    ADD_FAILURE() << "no button " << caption;
    return nullptr;
}

TEST(SettingsDialogWidget, OpensWithTheStoredOptionsAndOffersAdoptionOnlyWhileASlotIsFree) {
    const struct {
        const char* wpos;
        std::int16_t sound;
        bool kept1, kept2;
        bool check1, check2, adopt;
    } cases[] = {
        {"1", 1, true, true, true, true, false},
        {"2", 0, true, false, false, false, true},
        {"0", 1, false, true, false, true, true},
        {nullptr, 0, true, false, false, false, true},
    };
    // A fresh world for each case keeps stored values from carrying over between cases.
    for (const auto& c : cases) {
        TestWorld w;
        // In the last case Wpos is never stored; like "0" and "2", it leaves Check1 unticked,
        // since only "1" ticks it.
        if (c.wpos) {
            w.store.Put("setting", keys::kWpos, c.wpos);
        }
        w.state.flg_Sound = c.sound;
        w.state.Pet(1).flg_Game = c.kept1;
        w.state.Pet(2).flg_Game = c.kept2;
        SettingsDialog dialog(w.ctx, [](int, int) {});
        const char* wpos = c.wpos ? c.wpos : "(none)";
        EXPECT_EQ(Child<QCheckBox>(dialog, "Check1").isChecked(), c.check1) << "Wpos " << wpos;
        EXPECT_EQ(Child<QCheckBox>(dialog, "Check2").isChecked(), c.check2)
            << "flg_Sound " << c.sound;
        // Adoption is offered only while at least one of the two slots is not kept.
        EXPECT_EQ(Child<QPushButton>(dialog, "Command2").isEnabled(), c.adopt)
            << c.kept1 << c.kept2;
        EXPECT_EQ(dialog.windowTitle(), "設定");
    }
}

TEST(SettingsDialogWidget, OkStoresBothBoxesAndPutsTheOpenersWindowOnTopAsTicked) {
    const struct {
        bool check1, check2;
        const char* wpos;
        const char* sound;
    } cases[] = {
        {true, false, "1", "0"},
        {false, true, "0", "1"},
    };
    for (const auto& c : cases) {
        TestWorld w;
        // The callback is expected to be given this slot, the one that opened the dialog.
        w.state.DialogSlot = 2;
        // Sound and Wpos start opposite to the ticks below, so OK must change both to pass.
        w.state.flg_Sound = c.check2 ? 0 : 1;
        w.store.Put("setting", keys::kWpos, c.check1 ? "0" : "1");
        TopmostCalls topmost;
        SettingsDialog dialog(w.ctx, [&](int slot, int on) { topmost.emplace_back(slot, on); });
        Child<QCheckBox>(dialog, "Check1").setChecked(c.check1);
        Child<QCheckBox>(dialog, "Check2").setChecked(c.check2);
        Button(dialog, "OK")->click();

        EXPECT_EQ(w.store.Get("setting", keys::kWpos), c.wpos);
        EXPECT_EQ(w.store.Get("setting", keys::kFlgSound), c.sound);
        EXPECT_EQ(w.state.flg_Sound, c.check2 ? 1 : 0) << "sound changes at once";
        // Only section "setting" is written; "setting2" never appears.
        EXPECT_EQ(w.store.sections.count("setting2"), 0u);
        // Exactly one call, with 1 when Check1 is ticked and 0 when it is not.
        EXPECT_EQ(topmost, (TopmostCalls{{2, c.check1 ? 1 : 0}}));
        EXPECT_EQ(dialog.choice(), SettingsDialog::Choice::Stored);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST(SettingsDialogWidget, TheActionButtonsCloseTheDialogWithTheirChoiceAndStoreNothing) {
    const struct {
        const char* caption;
        SettingsDialog::Choice choice;
    } cases[] = {
        {"2匹目を飼う", SettingsDialog::Choice::AdoptSecond},
        {"引越しする", SettingsDialog::Choice::Move},
    };
    for (const auto& c : cases) {
        TestWorld w;
        // Slot 2 stays free, so the adoption button is enabled and its click counts.
        w.state.Pet(1).flg_Game = true;
        TopmostCalls topmost;
        SettingsDialog dialog(w.ctx, [&](int slot, int on) { topmost.emplace_back(slot, on); });
        // Ticking a box shows that the action buttons ignore unsaved changes: nothing is stored
        // and the callback is never called.
        Child<QCheckBox>(dialog, "Check1").setChecked(true);
        Button(dialog, c.caption)->click();

        EXPECT_EQ(dialog.choice(), c.choice) << c.caption;
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.caption;
        EXPECT_TRUE(w.store.sections.empty()) << c.caption;
        EXPECT_TRUE(topmost.empty()) << c.caption;
    }
}

// "2匹目を飼う" opens the naming dialog with the kept hamster already in it.
TEST(SettingsDialogWidget, TheAdoptionNamingDialogOffersOnlyTheFreeSlot) {
    for (const int kept : {1, 2}) {
        TestWorld w;
        w.state.Pet(kept).flg_Game = true;
        w.state.Pet(kept).ham_Name = "先住";
        NamingDialog naming(w.ctx);
        // k is the zero-based box of the kept slot, so slot 1 uses Text1(0) and slot 2 uses
        // Text1(1); 1 - k is the other box.
        const int k = kept - 1;
        EXPECT_EQ(Child<QLineEdit>(naming, NameBox(k)).text(), "先住") << kept;
        EXPECT_FALSE(Child<QLineEdit>(naming, NameBox(k)).isEnabled()) << kept;
        EXPECT_TRUE(Child<QLineEdit>(naming, NameBox(1 - k)).isEnabled()) << kept;
        EXPECT_TRUE(Child<QLineEdit>(naming, NameBox(1 - k)).text().isEmpty()) << kept;
        // OK is enabled even while the free slot's name box is still empty.
        EXPECT_TRUE(Child<QPushButton>(naming, "okButton").isEnabled()) << kept;
    }
}

}  // namespace
}  // namespace pikorino
