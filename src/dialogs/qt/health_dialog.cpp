// SPDX-License-Identifier: MIT
#include "dialogs/qt/health_dialog.h"

#include <QPushButton>
#include <QToolButton>

#include "core/options.h"
#include "core/qt/look.h"
#include "core/qt/shown.h"
#include "core/qt/twips.h"
#include "dialogs/health.h"

namespace pikorino {

// OpenHealthLook runs inside the constructor, so building the dialog advances the condition and
// stores the look even when the user closes the dialog without pressing OK.
HealthDialog::HealthDialog(Context& ctx, std::function<void(int, int)> setTopmost, QWidget* parent)
    : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Only the size of the twips rectangle is used; the dialog's position is set last by
    // CentreOnScreen.
    setFixedSize(RectFromTwips(0, 0, 5055, 2400).size());
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    const HealthLook look = OpenHealthLook(ctx);
    const int slot = ctx.state.DialogSlot;
    setWindowTitle(
        LiteralTitle(tr("%1の様子").arg(QString::fromStdString(ctx.state.Pet(slot).ham_Name))));

    photo = new QLabel(this);
    photo->setObjectName("photo");
    photo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    photo->setLineWidth(2);
    photo->setAlignment(Qt::AlignCenter);
    photo->setGeometry(RectFromTwips(120, 120, 1560, 1560));
    // Slot 1 uses the grey pictures and any other slot the white ones; look.photo was drawn from
    // the matching range.
    const QString name =
        QString(slot == 1 ? ":/health/grey%1.png" : ":/health/white%1.png").arg(look.photo);
    photo->setPixmap(LoadSharpPicture(name, {100, 100}));

    lbl_msg = PlainLabel(Shown(look.sentence), this);
    lbl_msg->setObjectName("lbl_msg");
    lbl_msg->setGeometry(RectFromTwips(1800, 120, 3135, 375));
    lbl_msg->setFont(GothicFont(9));

    const struct {
        const char* caption;
        const char* icon;
        const char* tip;
        int left;
    } buttons[3] = {
        {QT_TR_NOOP("ビタミン"), ":/health/vitamin.png",
         QT_TR_NOOP("水の中にビタミンを入れて与えます"), 1800},
        {QT_TR_NOOP("ヨーグルト"), ":/health/yogurt.png",
         QT_TR_NOOP("ヨーグルトをスプーンで与えます"), 2880},
        {QT_TR_NOOP("軟膏"), ":/health/ointment.png", QT_TR_NOOP("病院でもらった軟膏を塗ります"),
         3960},
    };
    for (int i = 0; i < 3; ++i) {
        auto* button = new QToolButton(this);
        button->setText(tr(buttons[i].caption));
        button->setIcon(QIcon(LoadSharpPicture(buttons[i].icon, {60, 60})));
        button->setIconSize({60, 60});
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setToolTip(tr(buttons[i].tip));
        button->setFont(GothicFont(9));
        button->setGeometry(RectFromTwips(buttons[i].left, 600, 975, 1095));
        // The handler holds ctx by reference, so the Context must outlive the dialog. All three
        // buttons cure in the same way, and i only chooses the message shown.
        connect(button, &QToolButton::clicked, this, [this, &ctx, i] {
            Treat(ctx);
            lbl_msg->setText(Shown(kTreatmentMessages[i]));
        });
    }

    auto* ok = new QPushButton("OK", this);
    ok->setFont(GothicFont(9));
    ok->setGeometry(RectFromTwips(3480, 1920, 1455, 375));
    // OK re-reads Wpos from the store and hands it to setTopmost for DialogSlot. Closing with the
    // title bar's button skips this step.
    connect(ok, &QPushButton::clicked, this, [this, &ctx, setTopmost] {
        setTopmost(ctx.state.DialogSlot, ReadWpos(ctx.store));
        accept();
    });
    // The dialog is centred only after its fixed size and all its children are in place.
    CentreOnScreen(this);
}

}  // namespace pikorino
