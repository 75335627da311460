// SPDX-License-Identifier: MIT
// Every window and dialog in each language: every text fits its control in the windows' fonts,
// and an English window leaves no Japanese behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/qt/language.h"
#include "core/qt/look.h"
#include "core/qt/naming_dialog.h"
#include "core/qt/ran_away_dialog.h"
#include "core/qt/shown.h"
#include "core/qt/splash_window.h"
#include "dialogs/carrying_case.h"
#include "dialogs/health.h"
#include "dialogs/qt/health_dialog.h"
#include "dialogs/qt/message_boxes.h"
#include "dialogs/qt/settings_dialog.h"
#include "fakes/case_fakes.h"
#include "fakes/test_world.h"
#include "house/qt/caption_button.h"
#include "house/qt/house_window.h"
#include "roam/qt/roam_window.h"
#include "widgets/house_rig.h"

namespace pikorino {
namespace {

using fakes::TestWorld;

// name labels the test, uiLanguages goes to TranslationFor, and names holds the hamster names for
// slots 1 and 2.
struct Language {
    const char* name;
    QStringList uiLanguages;
    const char* names[2];
};

// Test reports name the language rather than dump its bytes.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

// The English names contain no Japanese, so any Japanese found in an English window comes from the
// program's own texts.
const Language kLanguages[] = {
    {"Japanese", {"ja-JP"}, {"ハムちゃん", "ハムくん"}},
    {"English", {"en-US", "en"}, {"Momo", "Pip"}},
};

// The file's name is the same in every language, so English messages show it as it is.
bool HasJapanese(QString text) {
    // The class covers the Unicode ranges of CJK punctuation, hiragana and katakana, CJK
    // ideographs, and full- and half-width forms; it is static so it is built once.
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    // text is a copy, so removing the file name leaves the caller's string as it was.
    return text.remove(QString::fromUtf8(kCarryingCaseFileName)).contains(japanese);
}

// Asks the button's style for the rectangle its text is drawn in, with the option set up from the
// button and its current text.
QRect PushButtonContents(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// Why the text of one control does not fit it; empty when it does.
std::string Overflow(const QWidget& control) {
    // The control's own font is measured, not the application's, since the windows set their own
    // fonts.
    const QFontMetrics metrics(control.font());
    QString text;
    QRect room;
    int wrap = 0;
    // The room depends on the kind of control: a label's contents rectangle, a check box's
    // contents element, a tool button's rectangle inside its frame, and a push button's contents;
    // a CaptionButton loses one pixel on each side and wraps its text.
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        text = label->text();
        room = label->contentsRect();
        wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    } else if (const auto* check = qobject_cast<const QCheckBox*>(&control)) {
        text = check->text();
        QStyleOptionButton option;
        option.initFrom(check);
        room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    } else if (const auto* tool = qobject_cast<const QToolButton*>(&control)) {
        text = tool->text();
        const int frame = tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        room = tool->rect().adjusted(frame, frame, -frame, -frame);
    } else if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        text = button->text();
        room = PushButtonContents(*button);
        if (dynamic_cast<const CaptionButton*>(button) != nullptr) {
            room.adjust(1, 0, -1, 0);
            wrap = Qt::TextWordWrap;
        }
    }
    // Controls of any other kind, and empty texts, never count as overflowing.
    if (text.isEmpty()) {
        return {};
    }
    // The room serves as the bounds, and the returned rectangle gives the size the text needs when
    // centred and wrapped if wrap is set.
    const QRect needed = metrics.boundingRect(room, int(Qt::AlignCenter) | wrap, text);
    // Only a wrapped text can run out of height: one line is as tall as the font.
    if (needed.width() > room.width() || (wrap != 0 && needed.height() > room.height())) {
        // The message gives both sizes, for example "needs 120x15 in 100x15".
        return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
               " in " + std::to_string(room.width()) + "x" + std::to_string(room.height());
    }
    return {};
}

// Every fault of a window's texts: a text that overflows its control, and in English any
// Japanese left in a text, a title or a tooltip.
std::vector<std::string> TextFaults(const QWidget& window, bool english) {
    std::vector<std::string> faults;
    const auto fault = [&](const QWidget& where, const QString& text, const std::string& why) {
        faults.push_back(where.metaObject()->className() + std::string(" \"") + text.toStdString() +
                         "\": " + why);
    };
    // The title is checked for Japanese only in English.
    if (english && HasJapanese(window.windowTitle())) {
        fault(window, window.windowTitle(), "Japanese title");
    }
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Controls hidden within the window are skipped; visibility is judged relative to the
        // window, so a window never shown on screen is still checked.
        if (!control->isVisibleTo(&window)) {
            continue;
        }
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
        }
        // Overflow is checked for every visible control; the text gathered above serves only to
        // name the control in the fault.
        if (const std::string why = Overflow(*control); !why.empty()) {
            fault(*control, text, why);
        }
        // The tooltip is checked together with the text, so Japanese left in either one is
        // reported.
        if (english && HasJapanese(text + control->toolTip())) {
            fault(*control, text + " / " + control->toolTip(), "Japanese left");
        }
    }
    return faults;
}

using rig::Child;
using rig::Map;
using rig::NoHooks;

// The titles and texts of the message boxes that `open` shows, each closed as it appears.
std::vector<QString> MessageBoxTexts(const std::function<void()>& open) {
    // The zero-interval timer fires whenever the event loop runs, including the modal loop of a
    // message box, so each box is recorded and accepted as it appears and open() returns without
    // any user input.
    std::vector<QString> seen;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.push_back(box->windowTitle() + "\n" + box->text());
            box->accept();
        }
    });
    watch.start();
    open();
    return seen;
}

class InLanguage : public testing::TestWithParam<Language> {
  protected:
    // The font and the translator are set before any window is built, so every text the windows
    // fetch is already translated; an empty translation file means the texts stay Japanese.
    void SetUp() override {
        // As the program sets it: message boxes and line edits draw in it.
        QApplication::setFont(GothicFont(9, false));
        const QString file = TranslationFor(GetParam().uiLanguages, "en_US.UTF-8");
        english_ = !file.isEmpty();
        if (english_) {
            ASSERT_TRUE(translator_.load(file)) << file.toStdString();
            QCoreApplication::installTranslator(&translator_);
        }
        // Both pets are in a game with four-digit ages and five-digit love, so the number labels
        // are checked with several digits.
        for (int slot : {1, 2}) {
            PetState& pet = w_.state.Pet(slot);
            pet.flg_Game = true;
            pet.ham_Name = GetParam().names[slot - 1];
            pet.val_Age = 1234;
            pet.val_Love = 99999;
        }
    }
    // Removing the translator leaves the next language to start from the source texts.
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

    // Each fault is a separate non-fatal failure, so one run lists every text that does not fit.
    void ExpectFits(const QWidget& window, const std::string& what) {
        for (const std::string& fault : TextFaults(window, english_)) {
            ADD_FAILURE() << what << ": " << fault;
        }
    }

    TestWorld w_;
    QTranslator translator_;
    bool english_ = false;
};

// Both the expected logo and each label's pixmap are converted to RGB32 before comparing, so only
// their pixels count.
TEST_P(InLanguage, TheSplashShowsTheLogoOfTheLanguageAndTheStartDialogsAndTheRoamingWindowFit) {
    SplashWindow splash([] {});
    ExpectFits(splash, "splash");
    const QImage logo = QImage(english_ ? ":/splash/logo_en.png" : ":/splash/logo.png")
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(logo.isNull());
    const QList<QLabel*> labels = splash.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&logo](const QLabel* label) {
        return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32) == logo;
    }));
    // Both pets are taken out of their games before the naming, ran-away and roaming windows are
    // built.
    for (int slot : {1, 2}) {
        w_.state.Pet(slot).flg_Game = false;
    }
    NamingDialog naming(w_.ctx);
    ExpectFits(naming, "naming dialog");
    RanAwayDialog ranAway(w_.ctx, QString::fromUtf8(GetParam().names[0]));
    ExpectFits(ranAway, "ran-away dialog");
    RoamWalk walk;
    RoamWindow roam{w_.ctx, 1, walk, QGuiApplication::primaryScreen(), [] {}};
    ExpectFits(roam, "roaming window");
}

// Each caption is checked in both slots; ControlsChanged has to follow SetCommand4Caption for the
// window to take up the new caption before it is measured.
TEST_P(InLanguage, BothHouseWindowsFitWithEveryCaptionOfThePlayButton) {
    for (int slot : {1, 2}) {
        HouseWindow window(w_.ctx, slot, Map(), NoHooks());
        window.SetForm();
        for (PlayCaption caption :
             {PlayCaption::Play, PlayCaption::Stop, PlayCaption::LetOut, PlayCaption::BringBack}) {
            window.Engine().SetCommand4Caption(caption);
            window.ControlsChanged();
            ExpectFits(window, "house window " + std::to_string(slot) + " with " +
                                   std::string(CaptionText(caption)));
        }
    }
}

TEST_P(InLanguage, TheSettingsAndBothHealthDialogsFitEverySentence) {
    SettingsDialog settings(w_.ctx, [](int, int) {});
    ExpectFits(settings, "settings dialog");
    for (int slot : {1, 2}) {
        w_.state.DialogSlot = static_cast<std::int16_t>(slot);
        // Four zero draws are scripted anew for each slot, so the dialog's random draws are the
        // same for every slot.
        w_.random.values = {0.0, 0.0, 0.0, 0.0};
        HealthDialog health(w_.ctx, [](int, int) {});
        auto& sentence = Child<QLabel>(health, "lbl_msg");
        std::vector<const char*> sentences(std::begin(kTreatmentMessages),
                                           std::end(kTreatmentMessages));
        for (const auto& row : kHealthSentences) {
            sentences.insert(sentences.end(), std::begin(row), std::end(row));
        }
        // Every treatment message and every health sentence is put into lbl_msg in turn, so each
        // of them, in either language, must fit the label.
        for (const char* text : sentences) {
            sentence.setText(Shown(text));
            ExpectFits(health, "health dialog " + std::to_string(slot) + " saying " + text);
        }
    }
}

// The unwritable export, the writable export, the import of bytes that are no carrying case and
// the Command7 button together must show four boxes; each must contain Japanese in Japanese and
// none in English.
TEST_P(InLanguage, TheMessageBoxesSpeakTheLanguage) {
    std::vector<std::string> events;
    fakes::MemoryCaseFile file(events);
    MessageBoxes boxes;
    std::vector<QString> texts = MessageBoxTexts([&] {
        file.writable = false;
        ExportCarryingCase(w_.ctx, w_.shell, file, boxes);
        file.writable = true;
        ExportCarryingCase(w_.ctx, w_.shell, file, boxes);
        file.bytes = "no carrying case";
        ImportCarryingCase(w_.ctx, w_.shell, file, boxes);
    });
    HouseWindow window(w_.ctx, 1, Map(), NoHooks());
    const std::vector<QString> about =
        MessageBoxTexts([&] { Child<QPushButton>(window, "Command7").click(); });
    texts.insert(texts.end(), about.begin(), about.end());

    ASSERT_EQ(texts.size(), 4u);
    for (const QString& text : texts) {
        EXPECT_EQ(HasJapanese(text), !english_) << text.toStdString();
    }
}

// The generator names each instance after Language::name, so the tests read
// Languages/InLanguage.X/Japanese and Languages/InLanguage.X/English.
INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// TranslationFor returns the English resource path or an empty string: the first language on the
// list that the program speaks decides, so "de" is passed over for "ja" and gives no translation,
// while "fr" is passed over for "en" and gives English; a C, POSIX or empty messages locale always
// gives no translation.
TEST(ChosenLanguage, JapaneseAndCKeepTheSourceTextsAndEveryOtherLanguageReadsEnglish) {
    const QString english = ":/i18n/pikorino_en.qm";
    const struct {
        QStringList uiLanguages;
        const char* messagesLocale;
        QString translation;
    } cases[] = {
        {{"ja-JP", "ja"}, "ja_JP.UTF-8", ""},
        {{"en-GB", "en"}, "en_GB.UTF-8", english},
        {{"de-DE", "de"}, "de_DE.UTF-8", english},
        {{}, "de_DE.UTF-8", ""},
        // A LANGUAGE list: the first language on it that the program speaks.
        {{"de-DE", "ja-JP", "en-US"}, "de_DE.UTF-8", ""},
        {{"fr-FR", "en-US", "ja-JP"}, "ja_JP.UTF-8", english},
        // C and POSIX ask for no translation, even with a LANGUAGE list or no locale at all.
        {{"C"}, "C.UTF-8", ""},
        {{"en-US"}, "C.UTF-8", ""},
        {{"en-US"}, "POSIX", ""},
        {{"en-US"}, "", ""},
    };
    for (const auto& c : cases) {
        // A failure names the language list and the locale of the case.
        EXPECT_EQ(TranslationFor(c.uiLanguages, c.messagesLocale), c.translation)
            << c.uiLanguages.join(' ').toStdString() << " under " << c.messagesLocale;
    }
}

}  // namespace
}  // namespace pikorino
