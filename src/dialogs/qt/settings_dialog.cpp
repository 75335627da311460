// SPDX-License-Identifier: MIT
#include "dialogs/qt/settings_dialog.h"

#include <QFrame>

#include "core/qt/look.h"
#include "core/qt/twips.h"
#include "dialogs/settings.h"

namespace pikorino {

SettingsDialog::SettingsDialog(Context& ctx, std::function<void(int, int)> setTopmost,
                               QWidget* parent)
    : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("設定"));
    setFixedSize(RectFromTwips(0, 0, 3615, 1290).size());
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    setPalette(grey);
    setFont(GothicFont(9));

    // The choices are read once, when the dialog opens. Command2 stays enabled or disabled as set
    // here, even if the pets change while the dialog is open.
    const SettingsChoices choices = ReadSettingsChoices(ctx);
    Check1 = new QCheckBox(tr("いつでも見える"), this);
    Check1->setObjectName("Check1");
    Check1->setGeometry(RectFromTwips(120, 120, 1455, 255));
    Check1->setChecked(choices.keepOnTop);
    Check2 = new QCheckBox(tr("サウンド"), this);
    Check2->setObjectName("Check2");
    Check2->setGeometry(RectFromTwips(120, 480, 1575, 255));
    Check2->setChecked(choices.sound);

    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(RectFromTwips(120, 840, 1455, 375));
    connect(ok, &QPushButton::clicked, this, [this, &ctx, setTopmost] {
        // StoreSettings returns the Wpos it stored, so setTopmost receives the new option without
        // reading it back from the store.
        const int wpos = StoreSettings(ctx, Check1->isChecked(), Check2->isChecked());
        setTopmost(ctx.state.DialogSlot, wpos);
        choice_ = Choice::Stored;
        accept();
    });

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    // A 30-twip-wide line centred on x = 1800, separating the options on the left from the actions
    // on the right.
    line->setGeometry(RectFromTwips(1800 - 15, 120, 30, 1080));

    Command2 = new QPushButton(tr("2匹目を飼う"), this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(RectFromTwips(2040, 120, 1455, 375));
    Command2->setEnabled(choices.canAdopt);
    // Command2 and the move button only record a choice and close; the caller acts on choice().
    // Neither button stores the check boxes, and closing with the title bar's button leaves
    // choice() as Closed.
    connect(Command2, &QPushButton::clicked, this, [this] {
        choice_ = Choice::AdoptSecond;
        accept();
    });

    auto* move = new QPushButton(tr("引越しする"), this);
    move->setGeometry(RectFromTwips(2040, 720, 1455, 375));
    move->setToolTip(
        tr("コンピュータを買い換えたりしたときに、ハムスターを新しいコンピュータに引越しさせます"));
    connect(move, &QPushButton::clicked, this, [this] {
        choice_ = Choice::Move;
        accept();
    });
    // Centring runs after the fixed size is set, so the dialog lands in the middle of the screen.
    CentreOnScreen(this);
}

}  // namespace pikorino
