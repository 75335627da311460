// SPDX-License-Identifier: MIT
// A minimal program doing what a desktop pet with two hamsters does: two cage windows, each
// with a 294 x 221 picture recomposed from a few images every 200 ms and the labels and
// buttons of a house window in IPAPGothic at the same sizes, a 91 x 65 shaped always-on-top
// window reshaped every 200 ms, and a connection to the sound server. bench/resource-budget
// measures it beside the real program.
#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

// Returns an RGB32 image with no alpha, filled with one colour; it serves as the background, the
// sprite and the starting fill of each shaped frame.
QImage Solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QFont Gothic(double pointSize) {
    QFont font;
    font.setFamilies({"IPAPGothic"});
    font.setPointSizeF(pointSize);
    return font;
}

// The label is created with a parent, so Qt's parent-child ownership deletes it with that widget.
// Plain-text format stops the text from being read as rich text.
void AddLabel(QWidget* parent, const QString& text, QRect rect, QColor colour, double pointSize) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(rect);
    label->setFont(Gothic(pointSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The picture area and, around it, the status panel and buttons a house window shows.
class Cage final : public QWidget {
  public:
    // The picture buffer is 294 x 221, while the background painted into it each tick is 290 x
    // 217.
    explicit Cage(const QString& name) {
        setFixedSize(356, 317);
        setWindowTitle("reference cage");
        background_ = Solid({290, 217}, QColor(240, 230, 200));
        sprite_ = Solid({46, 64}, QColor(150, 150, 160));
        buffer_ = QImage(294, 221, QImage::Format_RGB32);
        AddPanel(name);
        // Each tick advances the step by 8 and wraps at 200, so it takes 0, 8, …, 192. The
        // sprite's left edge therefore runs from 40 to 232, and its right edge, 46 pixels later,
        // stays below 294.
        connect(&timer_, &QTimer::timeout, this, [this] {
            step_ = (step_ + 8) % 200;
            QPainter painter(&buffer_);
            painter.drawImage(0, 0, background_);
            painter.drawImage(40 + step_, 100, sprite_);
            // Only the picture area is marked for repaint, so the panel and buttons are not
            // repainted on each tick.
            update(0, 0, 294, 221);
        });
        timer_.start(200);
    }

  protected:
    // Painting only copies the buffer, which the timer has already composed.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, buffer_);
    }

  private:
    // The labels are children of the window, not of the panel, so their rectangles are in window
    // coordinates. Because they are created after the panel, they stack above it.
    void AddPanel(const QString& name) {
        auto* panel = new QLabel(this);
        panel->setGeometry(1, 219, 291, 97);
        panel->setAutoFillBackground(true);
        QPalette black = panel->palette();
        black.setColor(QPalette::Window, Qt::black);
        panel->setPalette(black);
        const QColor yellow(255, 255, 0), cyan(0, 255, 255);
        AddLabel(this, name, {8, 224, 265, 25}, yellow, 15.75);
        AddLabel(this, "飼育日数", {16, 248, 57, 15}, cyan, 9.75);
        AddLabel(this, "3", {72, 248, 49, 17}, Qt::white, 11.25);
        AddLabel(this, "日", {128, 248, 15, 15}, cyan, 9.75);
        AddLabel(this, "友好度", {168, 248, 57, 15}, cyan, 9.75);
        AddLabel(this, "40", {216, 248, 49, 17}, Qt::white, 11.25);
        AddLabel(this, "元気ﾒｰﾀｰ", {10, 262, 65, 15}, cyan, 9.75);
        AddLabel(this, "運動ﾒｰﾀｰ", {10, 278, 65, 15}, cyan, 9.75);
        AddLabel(this, "食欲ﾒｰﾀｰ", {10, 294, 65, 15}, cyan, 9.75);
        const struct {
            const char* caption;
            QRect rect;
        } buttons[] = {
            {"餌やり", {296, 0, 57, 41}},        {"水の交換", {296, 40, 57, 41}},
            {"トイレの掃除", {296, 80, 57, 41}}, {"遊ぶ", {296, 120, 57, 41}},
            {"様子を見る", {296, 160, 57, 41}},  {"設定", {296, 208, 57, 33}},
            {"ﾊﾞｰｼﾞｮﾝ情報", {296, 240, 57, 33}}, {"終了", {296, 280, 57, 33}},
        };
        // The buttons form a column at x 296, just right of the picture area, and the window owns
        // them.
        for (const auto& button : buttons) {
            auto* command = new QPushButton(button.caption, this);
            command->setGeometry(button.rect);
            command->setFont(Gothic(9));
        }
    }

    QImage background_, sprite_, buffer_;
    QTimer timer_;
    int step_ = 0;
};

class Shaped final : public QWidget {
  public:
    // A frameless, always-on-top tool window that never takes focus.
    Shaped() {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                       Qt::WindowDoesNotAcceptFocus);
        setFixedSize(91, 65);
        // Two frames share a green fill and differ only by an ellipse shifted 8 pixels, and the
        // mask is built from that green.
        for (int i = 0; i < 2; ++i) {
            frames_[i] = Solid({91, 65}, QColor(0, 255, 0));
            QPainter painter(&frames_[i]);
            painter.setBrush(QColor(200, 200, 210));
            painter.drawEllipse(10 + i * 8, 8, 60, 45);
        }
        // Each tick switches frames and moves the window 2 pixels right or left, so it returns to
        // its place every two ticks. The mask is rebuilt from the new frame's green pixels each
        // time.
        connect(&timer_, &QTimer::timeout, this, [this] {
            frame_ = 1 - frame_;
            move(x() + (frame_ ? 2 : -2), y());
            setMask(QBitmap::fromImage(frames_[frame_].createMaskFromColor(qRgb(0, 255, 0))));
            update();
        });
        timer_.start(200);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, frames_[frame_]);
    }

  private:
    QImage frames_[2];
    QTimer timer_;
    int frame_ = 0;
};

// Connected and idle, as a program is between its sounds.
class SoundServer final {
  public:
    // Starts a PulseAudio loop on its own thread with a context that connects to the default
    // server without spawning one.
    SoundServer() : loop_(pa_threaded_mainloop_new()) {
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "reference");
        pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        pa_threaded_mainloop_start(loop_);
    }
    // The disconnect runs under the loop lock because the loop thread is still running. The loop
    // is stopped before the context and loop are freed.
    ~SoundServer() {
        pa_threaded_mainloop_lock(loop_);
        pa_context_disconnect(context_);
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_context_unref(context_);
        pa_threaded_mainloop_free(loop_);
    }
    // Copying is deleted because the destructor frees the raw loop and context pointers.
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

  private:
    pa_threaded_mainloop* loop_;
    pa_context* context_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Declared after the application, so it is destroyed before it, while the windows are
    // destroyed earlier still.
    SoundServer sound;
    Cage first("Hamu"), second("Kun");
    first.move(100, 100);
    first.show();
    second.move(600, 100);
    second.show();
    Shaped shaped;
    shaped.move(600, 500);
    shaped.show();
    return QApplication::exec();
}
