#include "shell/gui/window_factories.h"

#include "app/gui/flex_grid.h"
#include "app/gui/frm_print_setup.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_registry.h"
#include "charts/gui/frm_ana_chart.h"
#include "omission_lists/gui/frm_yi_lou_list.h"
#include "omission_selection/gui/frm_follow.h"
#include "omission_selection/gui/frm_yi_lou.h"
#include "omission_selection/gui/frm_zx_yi_lou.h"
#include "selection/gui/frm_tou_zi.h"
#include "selection/gui/frm_wheel.h"
#include "shell/gui/frm_main.h"
#include "store/gui/frm_base_data.h"
#include "store/gui/frm_read_file.h"
#include "store/gui/frm_setup.h"
#include "store/gui/frm_upgrade.h"
#include "tables/gui/frm_ana_grid.h"
#include "tables/gui/frm_and_grid_find.h"

namespace {
// A modal dialog that needs nothing but the window that opens it.
template <typename Dialog> void registerPlainDialog(WindowRegistry& reg, const QString& name)
{
    reg.registerDialog(name, [](QWidget* parent) {
        ModalDialog<Dialog> d(parent);
        d.exec();
    });
}
} // namespace

void registerAllWindows()
{
    WindowRegistry& reg = WindowRegistry::instance();
    // Child windows: reg.registerChild("frmX", [] { return new frmX; }, maximised);
    // Modal dialogs: registerPlainDialog<frmY>(reg, "frmY"), or reg.registerDialog
    // with a function that runs it in a ModalDialog.
    reg.registerChild(QStringLiteral("frmWheel"), [] { return new frmWheel; });
    registerPlainDialog<frmReadFile>(reg, QStringLiteral("frmReadFile"));
    reg.registerDialog(QStringLiteral("frmSetup"), [](QWidget* parent) {
        ModalDialog<frmSetup> d(parent);
        QObject::connect(d.get(), &frmSetup::playActivated, [] {
            if (frmMain* m = frmMain::instance())
                m->playActivated();
        });
        d.exec();
    });
    registerPlainDialog<frmBaseData>(reg, QStringLiteral("frmBaseData"));
    reg.registerChild(QStringLiteral("frmTouZi"), [] { return new frmTouZi; });
    registerPlainDialog<frmUpgrade>(reg, QStringLiteral("frmUpgrade"));
    registerPlainDialog<frmPrintSetup>(reg, QStringLiteral("frmPrintSetup"));

    // Analysis tables
    reg.registerChild(QStringLiteral("frmAnaGrid"), [] { return new frmAnaGrid; });
    reg.registerDialog(QStringLiteral("frmAndGridFind"), [](QWidget* parent) {
        // It searches the grid of the analysis window that opened it.
        ModalDialog<frmAndGridFind> d(parent ? parent->findChild<FlexGrid*>(QStringLiteral("MSFG1")) : nullptr, parent);
        d.exec();
    });

    // Omission lists
    reg.registerChild(QStringLiteral("frmYiLouList"), [] { return new frmYiLouList; });

    // Omission selection and follow
    reg.registerChild(QStringLiteral("frmYiLou"), [] { return new frmYiLou; });
    reg.registerChild(QStringLiteral("frmZxYiLou"), [] { return new frmZxYiLou; });
    reg.registerChild(
        QStringLiteral("frmFollow"), [] { return new frmFollow; }, false);

    // Charts
    reg.registerChild(QStringLiteral("frmAnaChart"), [] { return new frmAnaChart; });
}
