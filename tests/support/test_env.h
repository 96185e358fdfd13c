#pragma once
// Every test process runs against its own temporary program folder and
// settings store, with message boxes, file dialogs and outside programs in
// test mode, so no test touches a user's files or blocks on a dialog.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testenv {

// Sets up the process once: temporary folders, seams in test mode.
void init();
// A fresh program folder and an empty settings store (for one test).
void reset();
QString programDir();
// The project's test data folder (tests/data).
QString dataPath(const QString& name);
// Creates data/lott.db in the program folder with the three known plays.
void createDatabase();

// Saves a picture of what a test built as <name>.png in the temporary folder,
// only when QUORVANE_SCREENSHOTS is set, for a person to look at.
void saveScreenshot(const QImage& picture, const QString& name);
void saveScreenshot(const QPixmap& picture, const QString& name);

} // namespace testenv
