#include "shell/gui/window_factories.h"

#include "app/core/globals.h"
#include "app/gui/frm_print_setup.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_registry.h"
#include "shell/gui/frm_main.h"
#include "selection/gui/frm_tou_zi.h"
#include "selection/gui/frm_wheel.h"
#include "store/gui/frm_base_data.h"
#include "store/gui/frm_read_file.h"
#include "store/gui/frm_setup.h"

#include "store/gui/frm_upgrade.h"
// Analysis tables
#include "app/gui/flex_grid.h"
#include "tables/gui/frm_ana_grid.h"
#include "tables/gui/frm_and_grid_find.h"

// Omission lists
#include "omission_lists/gui/frm_yi_lou_list.h"

// Omission selection and follow
#include "omission_selection/gui/frm_follow.h"
#include "omission_selection/gui/frm_yi_lou.h"
#include "omission_selection/gui/frm_zx_yi_lou.h"

// Charts
#include "charts/gui/frm_ana_chart.h"

#include <QLabel>

void registerAllWindows()
{
    WindowRegistry& reg = WindowRegistry::instance();
    // Child windows: reg.registerChild("frmX", [] { return new frmX; }, maximised);
    // Modal dialogs: reg.registerDialog("frmY", [](QWidget* parent) { ModalDialog<frmY> d(parent); d.exec(); });
    reg.registerChild(QStringLiteral("frmWheel"), [] { return new frmWheel; });
    reg.registerDialog(QStringLiteral("frmReadFile"), [](QWidget* parent) {
        ModalDialog<frmReadFile> d(parent);
        d.exec();
    });
    reg.registerDialog(QStringLiteral("frmSetup"), [](QWidget* parent) {
        ModalDialog<frmSetup> d(parent);
        QObject::connect(d.get(), &frmSetup::playActivated, [] {
            if (frmMain* m = frmMain::instance()) {
                m->refreshActivePlay();
                // Activation writes the panel with nothing after the name.
                m->panel(1)->setText(QStringLiteral("当前玩法：") + gTableName);
            }
        });
        d.exec();
    });
    reg.registerDialog(QStringLiteral("frmBaseData"), [](QWidget* parent) {
        ModalDialog<frmBaseData> d(parent);
        d.exec();
    });
    reg.registerChild(QStringLiteral("frmTouZi"), [] { return new frmTouZi; });
    reg.registerDialog(QStringLiteral("frmUpgrade"), [](QWidget* parent) {
        ModalDialog<frmUpgrade> d(parent);
        d.exec();
    });
    reg.registerDialog(QStringLiteral("frmPrintSetup"), [](QWidget* parent) {
        ModalDialog<frmPrintSetup> d(parent);
        d.exec();
    });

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
    reg.registerChild(QStringLiteral("frmFollow"), [] { return new frmFollow; }, false);

    // Charts
    reg.registerChild(QStringLiteral("frmAnaChart"), [] { return new frmAnaChart; });
}
