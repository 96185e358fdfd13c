#include "app/shell/window_factories.h"

#include "app/gui/window_registry.h"
#include "selection/gui/frm_wheel.h"
#include "store/gui/frm_upgrade.h"

void registerAllWindows()
{
    WindowRegistry& reg = WindowRegistry::instance();
    // Child windows: reg.registerChild("frmX", [] { return new frmX; }, maximised);
    // Modal dialogs: reg.registerDialog("frmY", [](QWidget* parent) { frmY d(parent); d.exec(); });
    reg.registerChild(QStringLiteral("frmWheel"), [] { return new frmWheel; });
    reg.registerDialog(QStringLiteral("frmUpgrade"), [](QWidget* parent) {
        frmUpgrade d(parent);
        d.exec();
    });
}
