/*
 * Checks the button only through its public accessors and signals: which face it draws for each
 * State value and enabled flag, the caption and its colour, the order of its mouse signals against
 * Qt's clicked, a hover face kept up by polling the pointer, and which keys click it. init resets
 * the test environment before each test, and every test builds its own button. The hover and
 * keyboard tests show their widget and wait until it is exposed or active before sending any
 * event.
 */
#include "app/gui/xp_cmd_button.h"
#include "test_env.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Sends the move straight to the widget with `held` as the buttons down and none changing, so the
// button sees a hover or a drag without any press or release event.
void sendMove(QWidget* w, QPointF pos, Qt::MouseButtons held)
{
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

class XpCmdButtonTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { testenv::reset(); }

    void defaultsShowTheNameOnTheNormalFace()
    {
        XpCmdButton b;
        b.setObjectName(QStringLiteral("command1"));
        QCOMPARE(b.caption(), QStringLiteral("command1"));
        QCOMPARE(b.captionColor(), QColor(0, 0, 0));
        QCOMPARE(b.drawnFace(), int(XpCmdButton::Normal));
        QCOMPARE(b.state(), 0);
        QVERIFY(!b.autoDefault());
        QVERIFY(!b.isDefault());
        QCOMPARE(XpCmdButton::faceStrip().size(), QSize(90, 21));
    }

    void stateAndEnabledChooseTheFace()
    {
        XpCmdButton b(QStringLiteral("确定"));
        struct Step
        {
            int state;
            bool enabled;
            int drawn;
        };
        // State 2 keeps whatever face State last chose.
        const Step steps[] = {{2, true, XpCmdButton::Normal},      {1, true, XpCmdButton::Highlighted},
                              {2, true, XpCmdButton::Highlighted}, {0, true, XpCmdButton::Normal},
                              {1, false, XpCmdButton::Disabled},   {0, false, XpCmdButton::Disabled},
                              {1, true, XpCmdButton::Highlighted}};
        // Each step sets State before enabled; the disabled steps show that enabled false wins
        // over State 1 and 0, giving the Disabled face and the grey caption.
        for (const Step& s : steps) {
            b.setState(s.state);
            b.setEnabled(s.enabled);
            QCOMPARE(b.drawnFace(), s.drawn);
            QCOMPARE(b.captionColor(), s.enabled ? QColor(0, 0, 0) : QColor(161, 161, 146));
        }
        // The last step set State 1, so the property read through the meta-object returns the
        // value setState stored.
        QCOMPARE(b.property("State").toInt(), 1);
        b.setProperty("Caption", QStringLiteral("很长很长很长很长的标题"));
        b.resize(40, 22);
        QCOMPARE(b.caption(), QStringLiteral("很长很长很长很长的标题"));
        // A caption wider than the 40-pixel button spills past both sides: its rectangle starts
        // left of 0 yet stays centred at (20, 11), half of 40 by 22.
        QVERIFY(b.captionRect().left() < 0);
        QCOMPARE(b.captionRect().center(), QPointF(20, 11));
    }

    void clickComesAfterMouseUpWithTheNormalFace()
    {
        XpCmdButton b(QStringLiteral("保存"));
        b.resize(80, 24);
        b.show();
        QStringList order;
        int faceAtClick = -1;
        connect(&b, &XpCmdButton::mouseDown, [&] { order << QStringLiteral("down"); });
        connect(&b, &XpCmdButton::mouseUp, [&] { order << QStringLiteral("up"); });
        connect(&b, &QPushButton::clicked, [&] {
            order << QStringLiteral("click");
            faceAtClick = b.drawnFace();
        });
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(b.drawnFace(), int(XpCmdButton::Pressed));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(order, (QStringList{"down", "up", "click"}));
        // The face seen inside the clicked handler is Normal, so the pressed face is gone before
        // clicked fires.
        QCOMPARE(faceAtClick, int(XpCmdButton::Normal));

        // Released outside: MouseUp, no Click.
        order.clear();
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(200, 5));
        QCOMPARE(order, (QStringList{"down", "up"}));
    }

    void hoverFaceAndThePoll()
    {
        XpCmdButton b(QStringLiteral("取消"));
        b.resize(80, 24);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QSignalSpy moves(&b, &XpCmdButton::mouseMove);
        QSignalSpy outs(&b, &XpCmdButton::mouseOut);
        QVERIFY(!b.hoverPollActive());

        // The real pointer is put where the move lands, because the hover poll reads the pointer's
        // position rather than the events, as the end of this test shows.
        QCursor::setPos(b.mapToGlobal(QPoint(10, 10)));
        sendMove(&b, QPointF(10, 10), Qt::NoButton);
        QCOMPARE(b.drawnFace(), int(XpCmdButton::Hover));
        QVERIFY(b.hoverPollActive());
        sendMove(&b, QPointF(10, 10), Qt::LeftButton);
        QCOMPARE(b.drawnFace(), int(XpCmdButton::Pressed));
        // With left and right both held the face returns to Hover, so Pressed needs the left
        // button alone; the signal's argument 3 is Qt::LeftButton (1) combined with
        // Qt::RightButton (2).
        sendMove(&b, QPointF(10, 10), Qt::LeftButton | Qt::RightButton);
        QCOMPARE(b.drawnFace(), int(XpCmdButton::Hover));
        QCOMPARE(moves.last().at(0).toInt(), 3);
        // The right and bottom edges count as inside, one pixel further not.
        sendMove(&b, QPointF(80, 24), Qt::NoButton);
        QCOMPARE(moves.size(), 4);
        sendMove(&b, QPointF(81, 10), Qt::NoButton);
        QCOMPARE(moves.size(), 4);
        // The move at x 81 alone must not end the hover: the real pointer still sits over the
        // button, so no mouseOut comes during the wait.
        QTest::qWait(40);
        QCOMPARE(outs.size(), 0);

        // The pointer leaves: the next poll drops the hover face.
        QCursor::setPos(b.mapToGlobal(QPoint(300, 300)));
        // QTRY_COMPARE retries because no event reaches the button when the pointer leaves; only a
        // later poll can notice it.
        QTRY_COMPARE(outs.size(), 1);
        QCOMPARE(b.drawnFace(), int(XpCmdButton::Normal));
        QVERIFY(!b.hoverPollActive());
    }

    void onlyTheAccessKeyClicksFromTheKeyboard()
    {
        QDialog d;
        auto* edit = new QLineEdit(&d);
        auto* b = new XpCmdButton(QStringLiteral("确定(&K)"), &d);
        auto* layout = new QVBoxLayout(&d);
        layout->addWidget(edit);
        layout->addWidget(b);
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QSignalSpy clicks(b, &QPushButton::clicked);
        QSignalSpy keys(b, &XpCmdButton::keyDown);

        // Enter in a box presses nothing and leaves the dialog open.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(d.isVisible());
        b->setFocus();
        // Space and Return on the focused button reach keyDown but click nothing, whereas a plain
        // QPushButton clicks on Space.
        QTest::keyClick(b, Qt::Key_Space);
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys.first().at(0).toInt(), int(Qt::Key_Space));

        // Alt+K matches the &K in the caption; QTRY_COMPARE waits because a click from a shortcut
        // can arrive after a delay.
        QTest::keyClick(&d, Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(clicks.size(), 1);
    }
};

QTEST_MAIN(XpCmdButtonTest)
#include "xp_cmd_button_test.moc"
