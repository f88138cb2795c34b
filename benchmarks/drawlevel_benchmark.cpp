// How long a redraw and the heaviest key press take on Qt's offscreen
// platform. Prints medians; the goals are a redraw within three plain copies
// of a picture its size, and any key press, pictures included, under 2 ms.
#include "game/geometry.h"
#include "ui/board_picture.h"
#include "ui/main_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tumblo;

namespace {

using Clock = std::chrono::steady_clock;

struct Timings {
    double median;
    double worst;
};

// Microseconds per run of `work`, `prepare` running untimed before each.
template <typename Prepare, typename Work> Timings measure(int runs, Prepare prepare, Work work) {
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto start = Clock::now();
        work();
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.back()};
}

// Answers nothing: the benchmark never opens a box.
class NoDialogs : public FormDialogs {
  public:
    using FormDialogs::message;
    void message(QWidget*, const QString&, const QString&, QMessageBox::Icon,
                 const QString&) override {}
    bool askOkCancel(QWidget*, const QString&, const QString&) override { return true; }
    std::optional<QString> chooseFile(QFileDialog&) override { return std::nullopt; }
};

class CountingForm : public TMainForm {
  public:
    using TMainForm::TMainForm;
    void drawlevel(const TLevel& level) override {
        ++pictures;
        TMainForm::drawlevel(level);
    }
    int pictures = 0;
};

QImage colourfulTiles() {
    QImage tiles(TileCount * CellSize, CellSize, QImage::Format_RGB32);
    QPainter painter(&tiles);
    for (int i = 0; i < TileCount; ++i) {
        painter.fillRect(i * CellSize, 0, CellSize, CellSize, QColor::fromHsv(i * 36, 200, 200));
        painter.fillRect(i * CellSize + 10, 10, 16, 16, Qt::white);
    }
    return tiles;
}

// The stone at (5, 1), picked up, pushed right: it drops 11 rows onto the
// floor beside its partner and both dissolve; the two stones above the
// partner fall, the lower meets its own partner and dissolves too, and the
// last one falls again.
GameState longestPush() {
    GameState state;
    state.Board = TLevel::blank();
    state.Board.at(5, 1) = '1';
    state.Board.at(5, 2) = Wall;
    state.Board.at(7, 12) = '1';
    state.Board.at(7, 11) = '2';
    state.Board.at(7, 10) = '3';
    state.Board.at(8, 12) = '2';
    state.Board.at(1, 12) = '4';
    state.StartBoard = state.Board;
    state.CursorCol = 5;
    state.CursorRow = 1;
    state.Selected = true;
    return state;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);

    CountingForm form(std::make_unique<NoDialogs>());
    form.Tiles = colourfulTiles();
    form.show();
    QApplication::processEvents();

    const Timings draw = measure(
        3000, [] {}, [&] { form.drawlevel(form.State.Board); });

    const QImage source = form.findChild<PaintBox*>(QStringLiteral("PaintBox1"))->picture().copy();
    QImage target(source.size(), source.format());
    const Timings copy = measure(
        3000, [] {},
        [&] {
            QPainter painter(&target);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, source);
        });

    const Timings key = measure(
        500, [&] { form.State = longestPush(); },
        [&] {
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(&form, &right);
        });
    form.State = longestPush();
    form.pictures = 0;
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&form, &right);

    std::printf("drawlevel (compose and show):   median %8.1f us\n", draw.median);
    std::printf("plain copy of a %dx%d picture: median %8.1f us\n", PictureWidth, PictureHeight,
                copy.median);
    std::printf("ratio drawlevel / copy:          %8.2f   (goal <= 3)\n",
                draw.median / copy.median);
    std::printf("push dropping 11 rows + settling (%d pictures): median %8.1f us, worst %8.1f us"
                "   (goal < 2000)\n",
                form.pictures, key.median, key.worst);
    return 0;
}
