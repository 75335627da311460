// SPDX-License-Identifier: MIT
#include "house/qt/house_window.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QWindow>

#include "cage/meters.h"
#include "cage/mouse_timer.h"
#include "core/options.h"
#include "core/product.h"
#include "core/qt/look.h"
#include "core/qt/shown.h"
#include "house/care.h"
#include "house/qt/caption_button.h"
#include "house/scene_layout.h"

namespace pikorino {
namespace {

constexpr QColor kYellow(255, 255, 0);
constexpr QColor kCyan(0, 255, 255);

// Builds one fixed status-panel caption: its font, its alignment and the text colour set through
// the palette.
QLabel* PanelLabel(QWidget* parent, const QString& text, QRect rect, QColor colour,
                   double pointSize, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* label = PlainLabel(text, parent);
    label->setGeometry(rect);
    label->setFont(GothicFont(pointSize));
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QWidget* MeterBar(QWidget* parent, QPoint at, QColor colour) {
    auto* bar = new QWidget(parent);
    // A bar starts 1 pixel wide and 9 high; ShowMeters later sets its width to the meter value.
    bar->setGeometry(at.x(), at.y(), 1, 9);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colour);
    bar->setPalette(palette);
    return bar;
}

}  // namespace

// pictures_ must be constructed before scene_, which reads its views, and engine_ after both,
// which is why they are declared in that order. Slot 1 takes the first layout and every other slot
// the second.
HouseWindow::HouseWindow(Context& ctx, int slot, const CageMap& map, HouseWindowHooks hooks)
    : ctx_(ctx),
      slot_(slot),
      hooks_(std::move(hooks)),
      pictures_(slot),
      scene_(slot == 1 ? kSceneLayout1 : kSceneLayout2, pictures_.Views()),
      engine_(slot, ctx, *this, map) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(356, 317);

    BuildStatusPanel();
    pic_main = new CagePicture(
        this, [this] { ComposePending(); },
        [this](double x, double y) { engine_.MouseMove(x, y); });
    pic_main->setObjectName("pic_main");
    pic_main->setGeometry(0, 0, 294, 221);
    const ImageView buffer = scene_.Buffer();
    // The QImage wraps the scene buffer without copying it. Its stride is in pixels, so it is
    // multiplied by 4 to give bytes per line.
    pic_main->SetScene(QImage(reinterpret_cast<const uchar*>(buffer.pixels), buffer.width,
                              buffer.height, buffer.stride * 4, QImage::Format_RGB32));
    BuildButtons();

    const char* hands[3] = {":/cursor/hand0.png", ":/cursor/hand1.png", ":/cursor/hand2.png"};
    // The first two hands point with (20, 7); the seed hand points with (8, 27).
    const QPoint hotSpots[3] = {{20, 7}, {20, 7}, {8, 27}};
    for (int i = 0; i < 3; ++i) {
        pic_hand[i] = QCursor(LoadPicture(hands[i], {32, 32}), hotSpots[i].x(), hotSpots[i].y());
    }

    for (int i = 0; i < 6; ++i) {
        Timer[i] = new QTimer(this);
        Timer[i]->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
        // The interval is set now, but a timer only starts in ControlsChanged, when the engine
        // enables it.
        Timer[i]->setInterval(engine_.TimerInterval(i + 1));
    }
    using Tick = void (CageEngine::*)();
    const Tick ticks[6] = {&CageEngine::Timer1_Tick, &CageEngine::Timer2_Tick,
                           &CageEngine::Timer3_Tick, &CageEngine::Timer4_Tick,
                           &CageEngine::Timer5_Tick, &CageEngine::Timer6_Tick};
    for (int i = 0; i < 6; ++i) {
        connect(Timer[i], &QTimer::timeout, this, [this, i, tick = ticks[i]] {
            // A countdown given back between two of its ticks first ran for the rest of one.
            if (Timer[i]->interval() != engine_.TimerInterval(i + 1)) {
                Timer[i]->setInterval(engine_.TimerInterval(i + 1));
            }
            Guarded([this, tick] { (engine_.*tick)(); });
        });
    }
    timer_Mouse = new QTimer(this);
    timer_Mouse->setObjectName("timer_Mouse");
    // The mouse is sampled every 10 seconds, starting at once, independent of the engine's timers.
    timer_Mouse->setInterval(10000);
    connect(timer_Mouse, &QTimer::timeout, this, [this] { Guarded([this] { MouseTimerTick(); }); });
    timer_Mouse->start();
    // Starts whichever engine timers are already enabled and sets the state of buttons 4 and 5.
    ControlsChanged();
}

HouseWindow::~HouseWindow() = default;

void HouseWindow::BuildStatusPanel() {
    // Black backdrop for the status panel; the captions created after it are its later siblings,
    // so they stack above it.
    auto* Label1 = new QLabel(this);
    Label1->setGeometry(1, 219, 291, 97);
    Label1->setAutoFillBackground(true);
    QPalette black = Label1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Label1->setPalette(black);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    lbl_name = PanelLabel(this, QString(), {8, 224, 265, 25}, kYellow, 15.75);
    lbl_name->setObjectName("lbl_name");
    PanelLabel(this, tr("飼育日数"), {16, 248, 57, 15}, kCyan, 9.75);
    lbl_age = PanelLabel(this, QString(), {72, 248, 49, 17}, Qt::white, 11.25, right);
    lbl_age->setObjectName("lbl_age");
    PanelLabel(this, tr("日"), {128, 248, 15, 15}, kCyan, 9.75);
    PanelLabel(this, tr("友好度"), {168, 248, 57, 15}, kCyan, 9.75);
    lbl_love = PanelLabel(this, QString(), {216, 248, 49, 17}, Qt::white, 11.25, right);
    lbl_love->setObjectName("lbl_love");
    PanelLabel(this, tr("元気ﾒｰﾀｰ"), {10, 262, 65, 15}, kCyan, 9.75);
    Gmeter = MeterBar(this, {80, 264}, QColor(255, 15, 123));
    Gmeter->setObjectName("Gmeter");
    PanelLabel(this, tr("運動ﾒｰﾀｰ"), {10, 278, 65, 15}, kCyan, 9.75);
    Gmeter1 = MeterBar(this, {80, 280}, QColor(23, 64, 255));
    Gmeter1->setObjectName("Gmeter1");
    PanelLabel(this, tr("食欲ﾒｰﾀｰ"), {10, 294, 65, 15}, kCyan, 9.75);
    Gmeter2 = MeterBar(this, {80, 296}, kYellow);
    Gmeter2->setObjectName("Gmeter2");
}

void HouseWindow::BuildButtons() {
    // The order of the table is the numbering: entry i becomes Command(i+1), so "終了" is Command5
    // and "設定" is Command8.
    const struct {
        const char* caption;
        QRect rect;
        const char* tip;
    } buttons[8] = {
        {QT_TR_NOOP("餌やり"),
         {296, 0, 57, 41},
         QT_TR_NOOP("お皿が空っぽになっていたら餌をあげましょう")},
        {QT_TR_NOOP("水の交換"),
         {296, 40, 57, 41},
         QT_TR_NOOP("ボトルが空っぽになっていたら水を入れてあげましょう")},
        {QT_TR_NOOP("トイレの掃除"),
         {296, 80, 57, 41},
         QT_TR_NOOP("糞や尿で汚れていたら掃除してあげましょう")},
        {QT_TR_NOOP("遊ぶ"),
         {296, 120, 57, 41},
         QT_TR_NOOP("マウスカーソルを持っていって遊んであげましょう")},
        {QT_TR_NOOP("終了"), {296, 280, 57, 33}, nullptr},
        {QT_TR_NOOP("様子を見る"),
         {296, 160, 57, 41},
         QT_TR_NOOP("マウスカーソルを持っていって遊んであげましょう")},
        {QT_TR_NOOP("ﾊﾞｰｼﾞｮﾝ情報"), {296, 240, 57, 33}, nullptr},
        {QT_TR_NOOP("設定"), {296, 208, 57, 33}, nullptr},
    };
    for (int i = 0; i < 8; ++i) {
        Command[i] = new CaptionButton(tr(buttons[i].caption), this);
        Command[i]->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        Command[i]->setGeometry(buttons[i].rect);
        Command[i]->setFont(GothicFont(9));
        // Entries with a null tip get no tooltip.
        if (buttons[i].tip != nullptr) {
            Command[i]->setToolTip(tr(buttons[i].tip));
        }
    }
    // Command1 to Command3 map to care items 0 to 2: feeding, water and cleaning.
    for (int item = 0; item < 3; ++item) {
        connect(CommandN(item + 1), &QPushButton::clicked, this,
                [this, item] { Care(ctx_, slot_, item, *this); });
    }
    connect(CommandN(4), &QPushButton::clicked, this, [this] { engine_.Command4_Click(); });
    // Goes through closeEvent, and so ends in hooks_.close.
    connect(CommandN(5), &QPushButton::clicked, this, &QWidget::close);
    connect(CommandN(6), &QPushButton::clicked, this, [this] { hooks_.openHealth(slot_); });
    connect(CommandN(7), &QPushButton::clicked, this, &HouseWindow::ShowVersion);
    connect(CommandN(8), &QPushButton::clicked, this, [this] { hooks_.openSettings(slot_); });
}

void HouseWindow::SetForm() {
    const PetState& pet = ctx_.state.Pet(slot_);
    lbl_name->setText(QString::fromStdString(pet.ham_Name));
    lbl_age->setText(QString::number(pet.val_Age));
    lbl_love->setText(QString::number(pet.val_Love));
    // SetFormMeters may change the play caption through the reference, so the result is written
    // back to the engine.
    PlayCaption caption = engine_.Command4Caption();
    ShowMeters(SetFormMeters(pet, caption));
    engine_.SetCommand4Caption(caption);
    setWindowTitle(
        LiteralTitle(tr("ピコリノ2 - %1の家").arg(QString::fromStdString(pet.ham_Name))));
}

// Stopping and restarting makes the next sample a full 10 seconds after release.
void HouseWindow::HoldMouseTimer(bool hold) {
    if (hold) {
        timer_Mouse->stop();
    } else {
        timer_Mouse->start();
    }
}

std::optional<int> HouseWindow::LendCountdown() {
    QTimer* countdown = Timer[AnimationTimer - 1];
    if (!countdown->isActive()) {
        return std::nullopt;
    }
    // The check above ensures remainingTime is a real count and not -1 for an inactive timer.
    const int left = countdown->remainingTime();
    countdown->stop();
    // While this is set, ControlsChanged leaves the timer alone, so the engine cannot restart it
    // before it is given back.
    countdownLent_ = true;
    return left;
}

void HouseWindow::ReturnCountdown(int ms) {
    // Cleared first, so that a later ControlsChanged manages the timer again even when it stays
    // stopped here.
    countdownLent_ = false;
    if (engine_.TimerEnabled(AnimationTimer)) {
        // This one-off interval lasts a single tick; the timeout handler then restores the
        // engine's interval.
        Timer[AnimationTimer - 1]->start(ms);
    }
}

void HouseWindow::ShowMeters(const Meters& meters) {
    // Each meter value becomes a bar width in pixels.
    Gmeter->resize(meters.vigour, 9);
    Gmeter1->resize(meters.exercise, 9);
    Gmeter2->resize(meters.appetite, 9);
}

void HouseWindow::SetTopmost(bool on) {
    if (QWindow* handle = windowHandle()) {
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
        // Keeps the window shown after its flag changes, without going through QWidget's
        // hide-on-flag-change path.
        handle->setVisible(true);
    } else {
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
    }
}

SceneInput HouseWindow::CurrentScene() const {
    return SceneInputOf(ctx_.state.Pet(slot_), ctx_.clock.Now());
}

bool HouseWindow::CageSeen() const {
    const QWindow* window = windowHandle();
    // False when there is no native window yet or it is minimised or otherwise not exposed.
    return window && window->isExposed();
}

void HouseWindow::BBfun_Main(std::int16_t sheet, std::int16_t frame) {
    // Only the latest main request is kept. It replaces the earlier one and drops any pending sub
    // request, so a later compose draws just this pose.
    pendingMain_ = PendingMain{CurrentScene(), sheet, frame};
    pendingSub_.reset();
    PresentScene();
}

void HouseWindow::BBfun_Sub() {
    // A sub request keeps any pending main one; composing draws the main first, then the sub.
    pendingSub_ = PendingSub{CurrentScene(), engine_.Command4Enabled()};
    PresentScene();
}

void HouseWindow::PresentScene() {
    // With nothing visible, composing waits: the full repaint scheduled here runs ComposePending
    // through the picture's beforePaint hook.
    if (!CageSeen()) {
        pic_main->update();
        return;
    }
    ComposePending();
    // Only what changed goes to the X server and on to the compositor.
    const SceneRect changed = scene_.TakeChanged();
    if (!changed.Empty()) {
        // The changed rectangle is in cage pixels; UpdateCage adds the border offset.
        pic_main->UpdateCage(QRect(changed.x, changed.y, changed.width, changed.height));
    }
}

void HouseWindow::ComposePending() {
    if (pendingMain_) {
        scene_.BBfun_Main(pendingMain_->in, pendingMain_->sheet, pendingMain_->frame);
    }
    if (pendingSub_) {
        scene_.BBfun_Sub(pendingSub_->in, pendingSub_->command4Enabled);
    }
    // Both are cleared after composing, so a repaint with no new request draws nothing new and
    // shows the buffer as it stands.
    pendingMain_.reset();
    pendingSub_.reset();
}

void HouseWindow::SetPointer(CagePointer pointer) {
    switch (pointer) {
        // Each pointer kind maps to the pic_hand cursor loaded with the matching index in the
        // constructor.
        case CagePointer::Default:
            unsetCursor();
            break;
        case CagePointer::OpenHand:
            setCursor(pic_hand[0]);
            break;
        case CagePointer::OutlineHand:
            setCursor(pic_hand[1]);
            break;
        case CagePointer::SeedHand:
            setCursor(pic_hand[2]);
            break;
    }
}

void HouseWindow::ShowLove(std::int32_t love) {
    lbl_love->setText(QString::number(love));
}

void HouseWindow::ControlsChanged() {
    for (int i = 0; i < 6; ++i) {
        // A lent countdown is neither started nor stopped here; ReturnCountdown decides whether it
        // runs again.
        if (i == AnimationTimer - 1 && countdownLent_) {
            continue;
        }
        const bool on = engine_.TimerEnabled(i + 1);
        // Only changes of state start or stop a timer, so a running timer keeps its phase across
        // calls.
        if (on && !Timer[i]->isActive()) {
            Timer[i]->start(engine_.TimerInterval(i + 1));
        } else if (!on && Timer[i]->isActive()) {
            Timer[i]->stop();
        }
    }
    CommandN(4)->setText(Shown(CaptionText(engine_.Command4Caption())));
    CommandN(4)->setEnabled(engine_.Command4Enabled());
    CommandN(5)->setEnabled(engine_.Command5Enabled());
}

void HouseWindow::CentreCursor() {
    // The frame geometry includes the title bar, so the centre is that of the whole window; a
    // frame at (100, 50) sized 356 by 340 puts the cursor at (278, 220).
    const QRect outer = frameGeometry();
    QCursor::setPos(outer.x() + outer.width() / 2, outer.y() + outer.height() / 2);
}

void HouseWindow::OpenRoamWindow() {
    hooks_.openRoam(slot_);
}

void HouseWindow::CloseRoamWindow() {
    hooks_.closeRoam(slot_);
}

void HouseWindow::Guarded(const std::function<void()>& tick) {
    // A settings file edited behind the program's back can make a read fail mid-run; that
    // tick is skipped rather than letting the failure take the program down.
    try {
        tick();
    } catch (const StoreReadError&) {
    }
}

void HouseWindow::MouseTimerTick() {
    // Screen coordinates, not cage ones, are passed on.
    const QPoint cursor = QCursor::pos();
    PlayCaption caption = engine_.Command4Caption();
    // The care code may change the play caption through the reference, so it is stored back before
    // the meters and love are shown.
    const MouseTimerShown shown =
        pikorino::MouseTimerTick(ctx_, slot_, {cursor.x(), cursor.y()}, caption);
    engine_.SetCommand4Caption(caption);
    ShowMeters(shown.meters);
    ShowLove(shown.love);
}

void HouseWindow::ShowVersion() {
    // The window drops out of the topmost layer while the box is open.
    hooks_.setTopmost(slot_, 0);
    // The slot is recorded in the shared state, and the topmost setting is restored for the slot
    // read back from it after the modal loop.
    ctx_.state.DialogSlot = static_cast<std::int16_t>(slot_);
    QMessageBox about(QMessageBox::Information, tr("バージョン情報"),
                      Shown(kProductName) + "\n" PIKORINO_ABOUT_VERSION, QMessageBox::Ok, this);
    about.exec();
    // After the dialog, the topmost state is set from the value ReadWpos reads from the store.
    hooks_.setTopmost(ctx_.state.DialogSlot, ReadWpos(ctx_.store));
}

void HouseWindow::closeEvent(QCloseEvent* event) {
    // The closing steps end the program; the window itself stays until then.
    event->ignore();
    hooks_.close(slot_);
}

}  // namespace pikorino
