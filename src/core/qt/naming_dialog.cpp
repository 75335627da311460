// SPDX-License-Identifier: MIT
#include "core/qt/naming_dialog.h"

#include <QFrame>
#include <QLabel>

#include "core/naming.h"
#include "core/qt/look.h"
#include "core/qt/twips.h"

namespace pikorino {
namespace {

// One slot's frame: its picture resource, the size of the blank picture shown if that resource is
// missing, and its untranslated character line.
struct SlotLook {
    const char* picture;
    QSize pictureSize;
    const char* character;
};

// Index 0 is slot 1 and index 1 slot 2; the texts are only marked here and translated at use by tr
// under the NamingDialog context.
const SlotLook kSlots[2] = {
    {":/splash/grey.png",
     {133, 137},
     QT_TRANSLATE_NOOP("NamingDialog", "大人しくてのんびりした性格")},
    {":/splash/white.png",
     {123, 109},
     QT_TRANSLATE_NOOP("NamingDialog", "動きがすばやくて、ちょっと短気")},
};

}  // namespace

NamingDialog::NamingDialog(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("ハムスターを飼おう"));
    // Only the size of the twip rectangle is used; every child below is placed in plain pixels.
    setFixedSize(RectFromTwips(0, 0, 6375, 4215).size());
    setFont(GothicFont(9));

    QLabel* line1 =
        PlainLabel(tr("飼いたいハムスターに名前を付けてください(2匹同時に飼う事も出来ます)"), this);
    line1->setGeometry(8, 8, 409, 16);
    QLabel* line2 =
        PlainLabel(tr("後から2匹目を飼う時は、設定で「2匹目を飼う」ボタンを押してください"), this);
    line2->setGeometry(8, 26, 409, 16);

    for (int i = 0; i < 2; ++i) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        // The two frames stand 208 pixels apart: slot 1 at x 8, slot 2 at x 216.
        frame->setGeometry(8 + i * 208, 46, 201, 198);

        auto* picture = new QLabel(frame);
        picture->setPixmap(LoadSharpPicture(kSlots[i].picture, kSlots[i].pictureSize));
        picture->setAlignment(Qt::AlignCenter);
        picture->setGeometry(4, 2, 193, 137);
        // tr looks the text up under the NamingDialog context, the same one the QT_TRANSLATE_NOOP
        // marks above use.
        QLabel* character = PlainLabel(tr(kSlots[i].character), frame);
        character->setAlignment(Qt::AlignCenter);
        character->setGeometry(4, 140, 193, 16);
        QLabel* prompt = PlainLabel(tr("名前を付けてね"), frame);
        prompt->setGeometry(8, 157, 185, 16);
        Text1[i] = new QLineEdit(frame);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->setGeometry(8, 174, 185, 20);

        // i + 1 turns the array index into the slot number Pet expects.
        const PetState& pet = ctx.state.Pet(i + 1);
        if (pet.flg_Game) {
            // Disabling the frame disables all its children, so a kept slot's box shows its name
            // but takes no input.
            frame->setEnabled(false);
            Text1[i]->setText(QString::fromStdString(pet.ham_Name));
        }
        // Only after the kept name is in: the other box and OK do not exist yet.
        connect(Text1[i], &QLineEdit::textChanged, this, &NamingDialog::UpdateOk);
    }

    okButton = new QPushButton("OK", this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(328, 250, 89, 25);
    connect(okButton, &QPushButton::clicked, this, &NamingDialog::AcceptNames);
    // Sets OK's first state from the boxes as they stand, which may already hold a kept hamster's
    // name.
    UpdateOk();

    CentreOnScreen(this);
}

// Runs on every change to either box, so OK follows the texts as they are typed.
void NamingDialog::UpdateOk() {
    okButton->setEnabled(
        NamingOkEnabled(Text1[0]->text().toStdString(), Text1[1]->text().toStdString()));
}

void NamingDialog::AcceptNames() {
    // Both texts go over as UTF-8; ApplyNaming acts on them before the dialog closes as accepted.
    ApplyNaming(ctx_, Text1[0]->text().toStdString(), Text1[1]->text().toStdString());
    accept();
}

}  // namespace pikorino
