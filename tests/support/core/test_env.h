#pragma once
// Every test process runs against its own temporary program folder and
// settings store, so no test touches a user's files. Window tests add their
// own steps to a reset (tests/support/gui puts the message boxes, file dialogs
// and outside programs in test mode), so none blocks on a dialog.

#include "store/core/draw.h"

#include <QString>

namespace testenv {

// Sets up the process once: temporary folders, then a reset.
void init();
// A fresh program folder, an empty settings store and the globals as at
// start-up (for one test), then every step added with addResetStep.
void reset();
// A step every reset runs after its own, in the order they were added.
void addResetStep(void (*step)());
QString programDir();
// The project's test data folder (tests/data).
QString dataPath(const QString& name);
// Creates data/lott.db in the program folder with the three known plays.
void createDatabase();
// Creates the database and stores `draws` in the active play; false when the
// store refuses them.
bool storeDraws(const Draws& draws);

} // namespace testenv
