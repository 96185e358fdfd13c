/*
 * Writes the bet grid to a bet file and reads bet rows back out of one. writeBetFile sends each
 * grid row through a QSaveFile, so the target file changes only when the commit succeeds.
 * readBetFile first gets the whole text through readTextFile and only then hands it to
 * parseBetFile, so a read failure returns before any row is built. Every failure comes back as a
 * BetFileError value.
 */
#include "selection/core/bet_file.h"

#include "app/core/program_folder.h"
#include "app/core/runtime.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
const QByteArray kLineEnd("\r\n");
} // namespace

std::optional<BetFileError> writeBetFile(const QString& path, const std::vector<QStringList>& gridRows,
                                         Progress& progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return BetFileError{QStringLiteral("无法创建文件：%1").arg(path)};
    // The total is the last row index: 201 rows give 200, and reports come at rows 0, 100 and 200,
    // so the bar reaches its end; an empty grid gives a total of −1.
    progress.start(std::int64_t(gridRows.size()) - 1);
    for (std::size_t i = 0; i < gridRows.size(); ++i) {
        file.write(gridRows[i].join(QLatin1Char('\t')).toUtf8() + kLineEnd);
        if (i % 100 == 0) {
            progress.setValue(std::int64_t(i));
            progress.yield(); // saving runs to its end; Cancel only closes the window
        }
    }
    // A failed write is not checked in the loop; QSaveFile remembers it and commit then fails,
    // leaving the old file in place. finish runs before the error return so the progress closes
    // either way.
    const bool ok = file.commit();
    progress.finish();
    if (!ok)
        return BetFileError{QStringLiteral("无法写入文件：%1").arg(path)};
    return std::nullopt;
}

std::variant<std::vector<BetRow>, BetFileError> parseBetFile(const QString& text)
{
    const QStringList lines = rt::splitLines(text);
    if (lines.isEmpty())
        return BetFileError{QStringLiteral("投注文件是空的。")};
    std::vector<BetRow> rows;
    // Starting at 1 passes over the header, so a text holding only a header gives an empty list
    // rather than an error.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.size() <= 2)
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            return BetFileError{QStringLiteral("第%1行不是投注数据：%2").arg(i + 1).arg(line)};
        rows.push_back({line.left(tab), line.mid(tab + 1)});
    }
    return rows;
}

QString betFileFolder()
{
    const QString folder = programPath(QStringLiteral("/Result"));
    // mkpath also succeeds when the folder already exists.
    QDir().mkpath(folder);
    return folder;
}

std::variant<QString, BetFileError> readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BetFileError{QStringLiteral("无法打开文件：%1").arg(path)};
    const QByteArray bytes = file.readAll();
    // readAll itself gives no failure, so the device error separates a failed read from an empty
    // file.
    if (file.error() != QFileDevice::NoError)
        return BetFileError{QStringLiteral("无法读取文件：%1").arg(path)};
    return rt::decodeText(bytes);
}

std::variant<std::vector<BetRow>, BetFileError> readBetFile(const QString& path)
{
    auto text = readTextFile(path);
    if (auto* e = std::get_if<BetFileError>(&text))
        return *e;
    return parseBetFile(std::get<QString>(text));
}
