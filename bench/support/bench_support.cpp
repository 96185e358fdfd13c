/*
 * Loads the national draw history once for all benchmarks and runs the benchmarks inside a Qt
 * application set up to need no display. run creates the QApplication, points QUORVANE_HOME at a
 * temporary folder and puts message boxes in test mode, all before setUp and the benchmarks run.
 * The temporary folder lives until run returns.
 */
#include "bench_support.h"

#include "app/gui/message_box.h"
#include "store/core/draw_text_file.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace benchsupport {

const Draws& nationalHistory()
{
    // The lambda runs on the first call only. A missing file stops the program rather than
    // benchmarking with no data, and rows that do not form a draw are skipped.
    static const Draws draws = [] {
        QFile f(QStringLiteral(QUORVANE_TEST_DATA "/fc3d_history.txt"));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("missing %s", qPrintable(f.fileName()));
        Draws d;
        for (const auto& cells : drawtext::readPreview(f.readAll(), 3))
            if (auto draw = drawtext::drawFromCells(cells, 3))
                d.push_back(*draw);
        // The file's line order is not relied on; sorting gives callers issue order.
        std::sort(d.begin(), d.end(), [](const Draw& a, const Draw& b) { return a.issue < b.issue; });
        return d;
    }();
    return draws;
}

int run(int argc, char** argv, const std::function<void()>& setUp)
{
    // A platform that is already chosen is kept; only an unset one becomes offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // home must outlive the application and the benchmarks, because the program folder points into
    // it.
    QTemporaryDir home;
    qputenv("QUORVANE_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    MessageBox::setTestMode(true);
    if (setUp)
        setUp();
    // QApplication has already taken its own flags out of argc and argv, so Initialize sees only
    // the benchmark flags.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
