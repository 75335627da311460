// SPDX-License-Identifier: MIT
#include "core/qt/ran_away_dialog.h"

#include <QPushButton>

#include "core/naming.h"
#include "core/qt/look.h"
#include "core/qt/twips.h"

namespace pikorino {

RanAwayDialog::RanAwayDialog(Context& ctx, const QString& name, QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The name passes through LiteralTitle, so a "[*]" in it stays visible in the title.
    setWindowTitle(LiteralTitle(tr("%1はいなくなりました").arg(name)));
    setFixedSize(RectFromTwips(0, 0, 4335, 1350).size());
    setFont(GothicFont(9));

    // Kept as a member and given an object name so it can be found with findChild; the name shows
    // as plain text.
    Label1 = PlainLabel(tr("%1は家出してしまいました").arg(name), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(RectFromTwips(120, 120, 4095, 255));
    QLabel* label2 =
        PlainLabel(tr("餌やり、水換え、トイレの掃除は欠かさないようにしてください"), this);
    label2->setGeometry(RectFromTwips(120, 480, 4095, 375));
    label2->setWordWrap(true);
    label2->setFont(GothicFont(8));

    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(RectFromTwips(3480, 960, 735, 255));
    // ctx is captured by reference, so the Context must outlive the dialog; only OK forgets the
    // hamster, and closing by the title bar button leaves it stored.
    connect(ok, &QPushButton::clicked, this, [this, &ctx] {
        ForgetRanAwayPet(ctx);
        accept();
    });

    CentreOnScreen(this);
}

}  // namespace pikorino
