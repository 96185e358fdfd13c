#pragma once
// The window tests' part of the test environment: every reset (test_env.h)
// also puts message boxes, file dialogs and outside programs in test mode,
// so no window test blocks on a dialog.

#include "test_env.h"

#include <QImage>
#include <QPixmap>
#include <QString>

namespace testenv {

// Saves a picture of what a test built as <name>.png in the temporary folder,
// only when QUORVANE_SCREENSHOTS is set, for a person to look at.
void saveScreenshot(const QImage& picture, const QString& name);
void saveScreenshot(const QPixmap& picture, const QString& name);

} // namespace testenv
