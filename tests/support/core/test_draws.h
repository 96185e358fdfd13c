#pragma once
// A draw record built from short texts, for tests that store or compare draws.

#include "store/core/draw.h"

#include <QList>
#include <QStringList>

namespace testenv {

// A field given as nullptr stays NULL, as in a record stored without it.
Draw draw(int issue, const char* number, const char* machine = nullptr, const char* ballSet = nullptr,
          const char* trial = nullptr);

// Draws of consecutive issues from `firstIssue` on, one for each number text.
Draws drawsOf(const QStringList& numbers, int firstIssue = 2024001);

// `count` draws from `firstIssue` on whose numbers walk through 000-999 (the
// i-th is 137 i + 59 mod 1000), so every digit and sum turns up.
Draws spreadDraws(int count, int firstIssue = 2024001);

// The fields of each line of a blank-separated file in tests/data, passing
// over lines that start with "#". Empty when the file cannot be read.
QList<QStringList> dataRows(const QString& name);

// The national history of tests/data/fc3d_history.txt in issue order
// (2002001-2026182); with `throughLatest` also the draws published after it,
// up to 2026224. Empty when a file cannot be read.
Draws nationalHistory(bool throughLatest = false);

} // namespace testenv
