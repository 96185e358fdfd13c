// Import and export of a full national draw history (8,690 lines).

#include "app/core/globals.h"
#include "app/gui/file_dialog.h"
#include "store/core/draw_database.h"
#include "store/core/draw_text_file.h"
#include "store/gui/frm_read_file.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

// The folder is fixed at build time by the QUORVANE_TEST_DATA macro.
const QString kHistory = QStringLiteral(QUORVANE_TEST_DATA "/fc3d_history.txt");
const QString kPlay = QStringLiteral("全国3D彩");

QByteArray history()
{
    QFile f(kHistory);
    // qFatal ends the run when the file cannot be opened.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing %s", qPrintable(kHistory));
    return f.readAll();
}

void BM_ReadPreview(benchmark::State& state)
{
    const QByteArray bytes = history();
    for (auto _ : state)
        benchmark::DoNotOptimize(drawtext::readPreview(bytes, 3));
}
BENCHMARK(BM_ReadPreview)->Unit(benchmark::kMillisecond);

void BM_SaveRows(benchmark::State& state)
{
    const auto rows = drawtext::readPreview(history(), 3);
    DrawDatabase db;
    for (auto _ : state) {
        // Clearing the play's table is untimed, so every timed save starts with no stored draws. A
        // short saved count skips with an error.
        state.PauseTiming();
        db.deleteAllDraws(kPlay);
        state.ResumeTiming();
        if (drawtext::saveRows(db, kPlay, rows, 3).saved != int(rows.size()))
            state.SkipWithError("not every row stored");
    }
}
BENCHMARK(BM_SaveRows)->Unit(benchmark::kMillisecond);

// The dialog's read: file, preview rows and the grid.
void BM_ReadDataFileIntoGrid(benchmark::State& state)
{
    frmReadFile w;
    for (auto _ : state) {
        // The next file name is set before every read, so each ReadDataFile gets the history file
        // from FileDialog in test mode.
        FileDialog::setNextFileName(kHistory);
        w.ReadDataFile();
    }
    // Checked once after the loop: the grid should hold the 8690 lines of the file.
    if (w.rowCount() != 8690)
        state.SkipWithError("wrong row count");
}
BENCHMARK(BM_ReadDataFileIntoGrid)->Unit(benchmark::kMillisecond);

void BM_ExportFormat(benchmark::State& state)
{
    Draws draws;
    for (const auto& cells : drawtext::readPreview(history(), 3))
        draws.push_back(*drawtext::drawFromCells(cells, 3));
    for (auto _ : state)
        benchmark::DoNotOptimize(drawtext::formatFile(draws));
}
BENCHMARK(BM_ExportFormat)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::run(argc, argv, [] {
        // Run setup: the database is created, dialogs are put in test mode, the active play
        // becomes the national one and gNoNum is set to 3.
        DrawDatabase::ensureCreated();
        FileDialog::setTestMode(true);
        gTableName = kPlay;
        gNoNum = 3;
    });
}
