// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// click_bench.cpp: worvane-click-bench, a letter swap's click to the first repaint it brings, in
// the game's window during a game and in a plain Qt program that swaps two boxes' letters; ends
// with the ratio of the two.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "door/game.h"
#include "qt/board_window.h"
#include "qt/qt_platform.h"

namespace {

// Notes the first paint of any widget after it is armed.
class PaintWatch : public QObject {
  public:
    void Arm() { painted_ = false; }
    bool Painted() const { return painted_; }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted_ = true;
        return QObject::eventFilter(watched, event);
    }

  private:
    bool painted_ = true;
};

PaintWatch* watch = nullptr;

void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The click on `second` after `first` has taken up a letter: the click delivered, then events
// run until something paints; only that is timed.
template <typename Click>
void TimeSwaps(benchmark::State& state, Click click, QWidget* first, QWidget* second) {
    for (auto _ : state) {
        click(first);
        Settle();
        watch->Arm();
        const auto start = std::chrono::steady_clock::now();
        click(second);
        while (!watch->Painted()) QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        Settle();
    }
}

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The game's platform with every message box answered at once: the set-up shows none that
// matters here.
class QuietQtPlatform : public worvane::QtPlatform {
  public:
    worvane::Answer MessageBox(const worvane::Text&, worvane::Buttons,
                               const worvane::Text&) override {
        return worvane::Answer::Ok;
    }
};

// The game at level 1 on the bundled list, the player's yellow row ready for swaps.
void BM_LetterSwapGame(benchmark::State& state) {
    QuietQtPlatform platform;
    worvane::Game game(platform, WORVANE_BUNDLED_LEXICON);
    worvane::BoardWindow window(game);
    platform.SetWindow(&window);
    game.Load();
    window.Redraw();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window did not show");
        return;
    }
    Click(window.WidgetOf(*game.board().Find("Option1", 1)));
    Click(window.WidgetOf(*game.board().Find("Command1")));
    Settle();
    QWidget* first = window.WidgetOf(*game.board().Find("Text1", 1));
    QWidget* second = window.WidgetOf(*game.board().Find("Text1", 2));
    if (first == nullptr || second == nullptr || !second->isVisible()) {
        state.SkipWithError("no game to play");
        return;
    }
    TimeSwaps(state, Click, first, second);
}

// Six yellow boxes in a frame, as the board lays them out; a click takes up a box's letter, the
// next one swaps it with the letter there.
class PlainRow : public QWidget {
  public:
    PlainRow() {
        setFixedSize(664, 499);
        auto* frame = new QGroupBox(QStringLiteral("Your Letters + Score"), this);
        frame->setGeometry(8, 0, 249, 313);
        const char* letters = "frisky";
        QFont font(QStringLiteral("Liberation Serif"), 18, QFont::Bold);
        for (int i = 0; i < 6; ++i) {
            auto* box = new QLineEdit(QString(QChar(letters[i])), frame);
            box->setGeometry(8 + 32 * i, 80, 33, 35);
            box->setReadOnly(true);
            box->setAlignment(Qt::AlignCenter);
            box->setFont(font);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, QColor(255, 255, 0));
            box->setPalette(palette);
            box->installEventFilter(this);
            boxes_[static_cast<std::size_t>(i)] = box;
        }
    }
    QWidget* Box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* box = static_cast<QLineEdit*>(watched);
            if (held_ == nullptr) {
                held_ = box;
            } else {
                const QString text = held_->text();
                held_->setText(box->text());
                box->setText(text);
                held_ = nullptr;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

  private:
    std::array<QLineEdit*, 6> boxes_{};
    QLineEdit* held_ = nullptr;
};

void BM_LetterSwapPlain(benchmark::State& state) {
    PlainRow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window did not show");
        return;
    }
    Settle();
    TimeSwaps(state, Click, window.Box(0), window.Box(1));
}

BENCHMARK(BM_LetterSwapGame)->Name("LetterSwap/game")->UseManualTime()->Iterations(400);
BENCHMARK(BM_LetterSwapPlain)->Name("LetterSwap/plain")->UseManualTime()->Iterations(400);

// The usual table, then the game's time as a multiple of the plain program's.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds_[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto game = seconds_.find("LetterSwap/game/iterations:400/manual_time");
        const auto plain = seconds_.find("LetterSwap/plain/iterations:400/manual_time");
        if (game == seconds_.end() || plain == seconds_.end() || plain->second <= 0)
            return;
        std::printf(
            "ratio LetterSwap click to first repaint  game / plain Qt = %.2f  (game %.1f us, "
            "plain %.1f us; budget 1.2)\n",
            game->second / plain->second, game->second * 1e6, plain->second * 1e6);
    }

  private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    // Qt's own offscreen platform unless a display is given.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PaintWatch paints;
    watch = &paints;
    app.installEventFilter(&paints);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
