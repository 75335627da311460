// A minimal program doing what a desktop pet does: a 294 x 221 picture recomposed from a few
// images every 200 ms in one window, and a 91 x 65 shaped always-on-top window reshaped every
// 200 ms. bench/resource-budget measures it beside the real program.
#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

QImage Solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class Cage final : public QWidget {
public:
    Cage() {
        setFixedSize(356, 317);
        setWindowTitle("reference cage");
        background_ = Solid({290, 217}, QColor(240, 230, 200));
        sprite_ = Solid({46, 64}, QColor(150, 150, 160));
        buffer_ = QImage(294, 221, QImage::Format_RGB32);
        connect(&timer_, &QTimer::timeout, this, [this] {
            step_ = (step_ + 8) % 200;
            QPainter painter(&buffer_);
            painter.drawImage(0, 0, background_);
            painter.drawImage(40 + step_, 100, sprite_);
            update(0, 0, 294, 221);
        });
        timer_.start(200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, buffer_);
    }

private:
    QImage background_, sprite_, buffer_;
    QTimer timer_;
    int step_ = 0;
};

class Shaped final : public QWidget {
public:
    Shaped() {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                       Qt::WindowDoesNotAcceptFocus);
        setFixedSize(91, 65);
        for (int i = 0; i < 2; ++i) {
            frames_[i] = Solid({91, 65}, QColor(0, 255, 0));
            QPainter painter(&frames_[i]);
            painter.setBrush(QColor(200, 200, 210));
            painter.drawEllipse(10 + i * 8, 8, 60, 45);
        }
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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Cage cage;
    cage.move(100, 100);
    cage.show();
    Shaped shaped;
    shaped.move(600, 400);
    shaped.show();
    return QApplication::exec();
}
