#include "app/core/busy_guard.h"
#include "app/core/globals.h"
#include "app/gui/frm_wait.h"
#include "app/gui/hourglass.h"
#include "app/gui/xp_cmd_button.h"
#include "test_env.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <optional>

class FrmWaitTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { testenv::reset(); }
    void cleanup()
    {
        frmWait::unloadWait();
        // After all work the pointer is the normal one.
        QCOMPARE(hourglass::depth(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void totalZeroShowsAMessageOnly()
    {
        gProgress = 0;
        gCancel = true;
        frmWait* w = frmWait::showWait();
        QCOMPARE(w->windowTitle(), QStringLiteral("进度条"));
        QCOMPARE(w->label()->text(), QStringLiteral("正在处理,请稍候..."));
        QVERIFY(w->bar()->isHidden());
        QVERIFY(w->cancelButton()->isHidden());
        QVERIFY(!w->timer()->isActive());
        QCOMPARE(w->size(), QSize(226, 37));
        QCOMPARE(gProgress, 0);
        QVERIFY(!gCancel);
        QVERIFY(QGuiApplication::overrideCursor());
        frmWait::unloadWait();
        QVERIFY(!frmWait::current());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void barFollowsTheStepsAtEachTick()
    {
        gProgress = 1000;
        frmWait* w = frmWait::showWait();
        QCOMPARE(w->size(), QSize(293, 64));
        QVERIFY(w->bar()->isVisibleTo(w));
        QCOMPARE(w->bar()->maximum(), 1000);
        QCOMPARE(w->bar()->value(), 0);
        QCOMPARE(gProgress, 0);
        QCOMPARE(w->timer()->interval(), 300);
        gProgress = 250;
        QTRY_COMPARE(w->bar()->value(), 250);
        // Showing it again while it is open does not load it again.
        gProgress = 7;
        QCOMPARE(frmWait::showWait(), w);
        QCOMPARE(w->bar()->maximum(), 1000);
        QCOMPARE(gProgress, 7);
        frmWait::unloadWait();
        QCOMPARE(gProgress, 0);
    }

    void cancelClosesAtOnceAndSetsGCancel()
    {
        gProgress = 10;
        frmWait* w = frmWait::showWait();
        w->show();
        QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
        QVERIFY(gCancel);
        QVERIFY(!frmWait::current());
        QVERIFY(!w->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
        // The operation runs on and unloads the closed window: nothing happens.
        {
            const hourglass::Scope operation;
            gProgress = 5;
            frmWait::unloadWait();
            QCOMPARE(gProgress, 5);
            QVERIFY(QGuiApplication::overrideCursor());
        }
        // The next opening clears gCancel.
        gProgress = 0;
        frmWait::showWait();
        QVERIFY(!gCancel);
    }

    // Uses nest: the hourglass stays until the outermost work that set it
    // ends, whatever shorter uses (a window opening, the progress window,
    // Cancel) began and ended meanwhile.
    void hourglassStaysUntilTheOutermostWorkEnds()
    {
        const auto waiting = [] {
            const QCursor* c = QGuiApplication::overrideCursor();
            return c && c->shape() == Qt::WaitCursor;
        };
        std::optional<hourglass::Scope> outer(std::in_place);
        gProgress = 10;
        frmWait* w = frmWait::showWait();
        {
            const hourglass::Scope inner;
            QVERIFY(waiting());
        }
        QVERIFY(waiting());
        {
            hourglass::Scope inner;
            inner.end();
            inner.end(); // a second end gives up nothing more
        }
        QVERIFY(waiting());
        QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
        QVERIFY(waiting());
        QCOMPARE(hourglass::depth(), 1);
        outer.reset();
        QVERIFY(!QGuiApplication::overrideCursor());
        // The progress window outlasting the work keeps its own.
        outer.emplace();
        frmWait::showWait();
        outer.reset();
        QVERIFY(waiting());
        frmWait::unloadWait();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void escapeDoesNotCloseIt()
    {
        gProgress = 3;
        frmWait* w = frmWait::showWait();
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(frmWait::current(), w);
        QVERIFY(w->isVisible());
    }

    void waitProgressDrivesTheWindowFromACoreLoop()
    {
        WaitProgress progress;
        Progress& p = progress;
        p.start(100);
        QVERIFY(BusyGuard::isBusy());
        frmWait* w = frmWait::current();
        QVERIFY(w);
        QCOMPARE(w->bar()->maximum(), 100);
        int done = 0;
        for (int i = 1; i <= 100; ++i) {
            p.setValue(i);
            if (i == 40)
                QTimer::singleShot(0, w->cancelButton(), [w] { QTest::mouseClick(w->cancelButton(), Qt::LeftButton); });
            if (!p.yield())
                break;
            done = i;
        }
        QCOMPARE(done, 39);
        p.finish();
        QVERIFY(!BusyGuard::isBusy());
        QVERIFY(!frmWait::current());
    }

    // Work started while earlier work has the window open shares it: the
    // window keeps the first work's bar and closes with the last work. After
    // Cancel, work started later has a window of its own that closes with it.
    void laterWorkSharesTheWindow()
    {
        WaitProgress outer, inner;
        outer.start(100);
        frmWait* w = frmWait::current();
        outer.setValue(30);
        inner.start(0);
        QCOMPARE(frmWait::current(), w);
        QCOMPARE(w->bar()->maximum(), 100);
        QVERIFY(w->cancelButton()->isVisibleTo(w));
        inner.setValue(5);
        inner.setMessage(QStringLiteral("x"));
        QCOMPARE(gProgress, 30);
        QCOMPARE(w->label()->text(), QStringLiteral("正在处理,请稍候..."));
        inner.finish();
        QCOMPARE(frmWait::current(), w);
        QVERIFY(BusyGuard::isBusy());
        outer.finish();
        QVERIFY(!frmWait::current());
        QVERIFY(!BusyGuard::isBusy());

        outer.start(100);
        inner.start(0);
        QTest::mouseClick(frmWait::current()->cancelButton(), Qt::LeftButton);
        QVERIFY(!frmWait::current());
        {
            WaitProgress later;
            later.start(0);
            QVERIFY(frmWait::current());
            later.finish();
            QVERIFY(!frmWait::current());
        }
        inner.finish();
        outer.finish();
        QVERIFY(!BusyGuard::isBusy());
    }
};

QTEST_MAIN(FrmWaitTest)
#include "frm_wait_test.moc"
