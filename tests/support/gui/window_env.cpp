#include "window_env.h"

#include "app/gui/file_dialog.h"
#include "app/gui/message_box.h"
#include "app/gui/outside_program.h"

#include <QDir>

namespace testenv {

namespace {
void seamsInTestMode()
{
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    OutsideProgram::setTestMode(true);
}

// This file is linked into every window test as an object file, so the step
// is added before any test runs.
const bool kSeamsAdded = [] {
    seamsInTestMode();
    addResetStep(&seamsInTestMode);
    return true;
}();
} // namespace

void saveScreenshot(const QImage& picture, const QString& name)
{
    if (qEnvironmentVariableIsSet("QUORVANE_SCREENSHOTS"))
        picture.save(QDir::temp().filePath(name + QStringLiteral(".png")));
}

void saveScreenshot(const QPixmap& picture, const QString& name)
{
    saveScreenshot(picture.toImage(), name);
}

} // namespace testenv
