#include "app/shell/window_factories.h"

#include "app/gui/frm_print_setup.h"
#include "app/gui/window_registry.h"
#include "selection/gui/frm_wheel.h"

void registerAllWindows()
{
    WindowRegistry& reg = WindowRegistry::instance();
    // Child windows: reg.registerChild("frmX", [] { return new frmX; }, maximised);
    // Modal dialogs: reg.registerDialog("frmY", [](QWidget* parent) { frmY d(parent); d.exec(); });
    reg.registerChild(QStringLiteral("frmWheel"), [] { return new frmWheel; });
    reg.registerDialog(QStringLiteral("frmPrintSetup"), [](QWidget* parent) {
        frmPrintSetup d(parent);
        d.exec();
    });
}
