// Guards the message box against answering with the wrong code, placing its answer
// buttons in the wrong slots (or leaving stale ones shown when reused), losing its
// frameless look, and cutting a text longer than its panel (a message naming a path);
// modal runs are answered from a timer so no test blocks.
#include "core/ui/DialogLook.h"
#include "dialogs/DialogsResources.h"
#include "dialogs/Notification.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Runs `action` on the modal box once it is up, then returns the exec() result.
int execAnswering(QDialog &box, const std::function<void(QDialog *)> &action)
{
    // acted makes the action run once, although the timer keeps firing every 10 ms until exec()
    // returns.
    bool acted = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // exec() runs a nested event loop, so this timer fires while the box is modal; it waits
        // until the box is the active modal widget and visible.
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal || acted || !modal->isVisible())
            return;
        acted = true;
        action(modal);
    });
    poll.start();
    // Safety net: a box nobody answers ends with a distinct code instead of hanging.
    QTimer::singleShot(5000, &box, [&box] { box.done(-99); });
    // Returns whatever done() was called with; the lambdas capture locals by reference, which
    // holds because exec() blocks until then.
    return box.exec();
}

QPushButton *button(QWidget *box, const char *name)
{
    return box->findChild<QPushButton *>(QLatin1String(name));
}

// Ordered as the answer codes 1, 2, 4 and 8, matching the columns of the expected x lists.
const char *const kAnswerNames[] = {"OkButton", "CancelButton", "YesButton", "NoButton"};

} // namespace

class TestNotification : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initDialogsResources(); }

    void placesButtonsFromTheRight_data();
    void placesButtonsFromTheRight();
    void reusedBoxReplacesItsButtons();
    void execReturnsPressedButtonCode_data();
    void execReturnsPressedButtonCode();
    void returnPressesDefaultOrCloseButton_data();
    void returnPressesDefaultOrCloseButton();
    void unknownTypeAndButtonKeepStateAndWarn();
    void staticHelpersLogThenReturnAnswer_data();
    void staticHelpersLogThenReturnAnswer();
    void framelessLookWithShadowOnlyInTheMargin();
    void longTextGrowsThePanel();
};

void TestNotification::placesButtonsFromTheRight_data()
{
    // buttons is a bit set of those codes: 3 is Ok and Cancel, 12 Yes and No, 14 Cancel, Yes and
    // No, 15 all four.
    QTest::addColumn<int>("buttons");
    // Expected x of Ok, Cancel, Yes, No; -1 for a hidden button.
    QTest::addColumn<QList<int>>("xs");
    // Slots run right to left at x 230, 145 and 60, 85 px apart (75 px width plus 10), filled in
    // the order Ok, Cancel, No, Yes; so for 14 Cancel gets 230, No 145 and Yes 60.
    QTest::newRow("none: only the close button") << 0 << QList<int>{-1, -1, -1, -1};
    QTest::newRow("ok") << 1 << QList<int>{230, -1, -1, -1};
    QTest::newRow("ok+cancel") << 3 << QList<int>{230, 145, -1, -1};
    QTest::newRow("yes+no reads Yes, No") << 12 << QList<int>{-1, -1, 145, 230};
    QTest::newRow("cancel+yes+no") << 14 << QList<int>{-1, 230, 60, 145};
    QTest::newRow("ok+yes") << 5 << QList<int>{230, -1, 145, -1};
    // For 15, Ok, Cancel and No fill the three slots and Yes would need a fourth, which does not
    // exist, so it is hidden.
    QTest::newRow("all four: no slot left for Yes") << 15 << QList<int>{230, 145, -1, 60};
}

void TestNotification::placesButtonsFromTheRight()
{
    QFETCH(int, buttons);
    QFETCH(QList<int>, xs);
    Notification box(nullptr);
    // Only four buttons overflow the three slots; set for any other row, ignoreMessage would fail
    // it.
    if (buttons == 15)
        QTest::ignoreMessage(QtWarningMsg, "Unexpected position: 4");
    box.setButtons(buttons);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = button(&box, kAnswerNames[i]);
        QVERIFY(b);
        if (xs[i] < 0) {
            QVERIFY2(!b->isVisible(), kAnswerNames[i]);
            continue;
        }
        QVERIFY2(b->isVisible(), kAnswerNames[i]);
        QCOMPARE(b->geometry(), QRect(xs[i], 102, 75, 23));
        // Inside the panel, 20 px above its bottom edge.
        QVERIFY(b->parentWidget()->rect().contains(b->geometry()));
        // 102 + 23 puts the last row at 124, and the panel is 145 high, so 145 - 124 - 1 = 20.
        QCOMPARE(b->parentWidget()->height() - b->geometry().bottom() - 1, 20);
    }
    // The close button shows in every row, including when no answer button is asked for.
    QVERIFY(button(&box, "CloseButton")->isVisible());
}

void TestNotification::reusedBoxReplacesItsButtons()
{
    Notification box(NotificationType::Warning, QStringLiteral("first"),
                     NotificationButton::Cancel | NotificationButton::Yes | NotificationButton::No, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Cancel, Yes, No puts Yes in the third slot, at x 60.
    QCOMPARE(button(&box, "YesButton")->x(), 60);

    // Yes was placed in the third slot before; asking for all four must not leave it
    // shown on top of No there.
    QTest::ignoreMessage(QtWarningMsg, "Unexpected position: 4");
    box.setButtons(15);
    QVERIFY(!button(&box, "YesButton")->isVisible());

    box.setButtons(NotificationButton::Yes);
    QVERIFY(button(&box, "YesButton")->isVisible());
    // Asked for alone, Yes moves to the rightmost slot and the three others are hidden.
    QCOMPARE(button(&box, "YesButton")->x(), 230);
    for (const char *name : {"OkButton", "CancelButton", "NoButton"})
        QVERIFY2(!button(&box, name)->isVisible(), name);
}

void TestNotification::execReturnsPressedButtonCode_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("expected");
    QTest::newRow("ok") << "OkButton" << 1;
    QTest::newRow("cancel") << "CancelButton" << 2;
    QTest::newRow("yes") << "YesButton" << 4;
    QTest::newRow("no") << "NoButton" << 8;
    QTest::newRow("close button") << "CloseButton" << 0;
    QTest::newRow("escape") << "" << 0;
}

void TestNotification::execReturnsPressedButtonCode()
{
    QFETCH(QString, pressed);
    QFETCH(int, expected);
    Notification box(nullptr);
    box.setType(NotificationType::Info);
    box.setText(QStringLiteral("Question?"));
    box.setButtons(NotificationButton::Cancel | NotificationButton::Yes | NotificationButton::No);
    // Ok is not in the set above, so for that row setButtons replaces the set with Ok alone.
    if (pressed == QLatin1String("OkButton"))
        box.setButtons(NotificationButton::Ok);

    const int result = execAnswering(box, [&](QDialog *modal) {
        QCOMPARE(modal, &box);
        if (pressed.isEmpty()) {
            // Escape ends the box with 0, the same code as the close button.
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        QPushButton *b = modal->findChild<QPushButton *>(pressed);
        // A hidden button cannot be clicked, so visibility is checked before the click.
        QVERIFY(b && b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    });
    // Each answer button returns its own code; closing without an answer returns 0.
    QCOMPARE(result, expected);
}

void TestNotification::returnPressesDefaultOrCloseButton_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton"); // 0: none chosen
    QTest::addColumn<int>("expected");      // -1: Return does not end the box
    // 12 is Yes and No; without a chosen default, Return presses the close button, ending with 0.
    QTest::newRow("no default: close button ends with 0") << 12 << 0 << 0;
    QTest::newRow("default yes") << 12 << 4 << 4;
    QTest::newRow("default no") << 12 << 8 << 8;
    // Ok (1) is made default but is not among the shown buttons, so Return leaves the box open and
    // the close button then ends it with 0.
    QTest::newRow("default not shown: nothing") << 12 << 1 << -1;
}

void TestNotification::returnPressesDefaultOrCloseButton()
{
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, expected);
    Notification box(NotificationType::Info, QStringLiteral("Save?"), buttons, nullptr);
    if (defaultButton)
        box.setDefaultButton(defaultButton);

    bool stillOpenAfterReturn = false;
    const int result = execAnswering(box, [&](QDialog *modal) {
        QTest::keyClick(modal, Qt::Key_Return);
        // Lets the key's effects run before visibility is read.
        QCoreApplication::processEvents();
        stillOpenAfterReturn = modal->isVisible();
        if (stillOpenAfterReturn)
            QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("CloseButton")), Qt::LeftButton);
    });
    if (expected < 0) {
        QVERIFY(stillOpenAfterReturn);
        // Ended by the close button, hence 0 rather than the default's code.
        QCOMPARE(result, 0);
    } else {
        QVERIFY(!stillOpenAfterReturn);
        QCOMPARE(result, expected);
    }
}

void TestNotification::unknownTypeAndButtonKeepStateAndWarn()
{
    Notification box(nullptr);
    auto *icon = box.findChild<QFrame *>(QStringLiteral("NotificationIcon"));
    QVERIFY(icon);
    QTest::ignoreMessage(QtWarningMsg, "Unexpected notification type: 7");
    // 7 is no known type: the warning fires and the icon's style stays empty.
    box.setType(7);
    QVERIFY(icon->styleSheet().isEmpty());

    box.setType(NotificationType::Warning);
    const QString warningIcon =
        QStringLiteral("background-image: url(:/Assets/Images/Notification/ico_notification_warning);");
    QCOMPARE(icon->styleSheet(), warningIcon);
    QTest::ignoreMessage(QtWarningMsg, "Unexpected notification type: -1");
    box.setType(-1);
    // -1 is refused too and leaves the warning icon in place.
    QCOMPARE(icon->styleSheet(), warningIcon);
    box.setType(NotificationType::Error);
    QVERIFY(icon->styleSheet().contains(QLatin1String("ico_notification_error")));

    box.setDefaultButton(NotificationButton::Yes);
    QVERIFY(button(&box, "YesButton")->isDefault());
    QTest::ignoreMessage(QtWarningMsg, "Unknown button: 3");
    // 3 names two buttons at once, so it is refused; the earlier Yes default is also cleared,
    // leaving no answer button as default.
    box.setDefaultButton(3);
    for (const char *name : kAnswerNames)
        QVERIFY2(!button(&box, name)->isDefault(), name);

    QTest::ignoreMessage(QtWarningMsg, "Unexpected position: 0");
    box.moveButton(button(&box, "OkButton"), 0);
    // Position 0 is out of range: the button is parked at (-100, -100), out of sight.
    QCOMPARE(button(&box, "OkButton")->pos(), QPoint(-100, -100));

    // Every icon the types name exists at its 50 x 50 size.
    for (const char *kind : {"error", "warning", "info"})
        QCOMPARE(QPixmap(QStringLiteral(":/Assets/Images/Notification/ico_notification_%1").arg(QLatin1String(kind)))
                     .size(),
                 QSize(50, 50));
}

void TestNotification::staticHelpersLogThenReturnAnswer_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("expected");
    QTest::newRow("error ok") << "error" << "OkButton" << 1;
    QTest::newRow("warning ok") << "warning" << "OkButton" << 1;
    QTest::newRow("warning closed") << "warning" << "CloseButton" << 0;
    QTest::newRow("warning escape") << "warning" << "" << 0;
    QTest::newRow("info return: close button is the default") << "info" << "return" << 0;
}

void TestNotification::staticHelpersLogThenReturnAnswer()
{
    QFETCH(QString, helper);
    QFETCH(QString, press);
    QFETCH(int, expected);
    QWidget parent;
    // ignoreMessage fails the test unless each helper logs this exact text with its own name.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("[Notification::%1] deprecated since MAC OS Sierra.  "
                                                   "Create Natification and use show() instead!")
                                        .arg(helper)));
    bool answered = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        // The helpers build and run their own box, reachable here only as the active modal widget.
        auto *modal = qobject_cast<Notification *>(QApplication::activeModalWidget());
        if (!modal || answered)
            return;
        answered = true;
        // The helper hands on the parent it was given and shows the text with an Ok button.
        QCOMPARE(modal->parentWidget(), &parent);
        QCOMPARE(modal->findChild<QLabel *>(QStringLiteral("DescriptionLabel"))->text(), QStringLiteral("Message"));
        QVERIFY(button(modal, "OkButton")->isVisible());
        if (press.isEmpty())
            QTest::keyClick(modal, Qt::Key_Escape);
        else if (press == QLatin1String("return"))
            QTest::keyClick(modal, Qt::Key_Return);
        else
            QTest::mouseClick(modal->findChild<QPushButton *>(press), Qt::LeftButton);
    });
    poll.start();
    // Starts at -1, a code no answer uses; each branch below assigns the helper's answer.
    qint32 result = -1;
    if (helper == QLatin1String("error"))
        result = Notification::error(QStringLiteral("Message"), &parent);
    else if (helper == QLatin1String("warning"))
        result = Notification::warning(QStringLiteral("Message"), &parent);
    else
        result = Notification::info(QStringLiteral("Message"), &parent);
    // answered shows the box was seen and acted on before the helper returned.
    QVERIFY(answered);
    QCOMPARE(result, expected);
    // The helper deleted its box.
    QVERIFY(parent.findChildren<Notification *>().isEmpty());
}

void TestNotification::framelessLookWithShadowOnlyInTheMargin()
{
    // The look on a compositing desktop; without one, the window is cut to its frame instead.
    DialogLook::setCompositingForTests(1);
    // The destructor resets compositing to -1 when the function returns, including after a failed
    // QCOMPARE, so later tests do not inherit the forced value.
    struct Restore { ~Restore() { DialogLook::setCompositingForTests(-1); } } restore;
    Notification box(NotificationType::Error, QStringLiteral("Oops"), NotificationButton::Ok, nullptr);
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(box.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(box.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(box.windowModality(), Qt::ApplicationModal);
    // Fixed size: a 50 px margin on each side of the 325 x 145 panel gives 425 x 245.
    QCOMPARE(box.size(), QSize(425, 245));
    QCOMPARE(box.minimumSize(), box.maximumSize());

    auto *panel = box.findChild<QWidget *>(QStringLiteral("Window"));
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), QRect(50, 50, 325, 145));
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(panel->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 10.0);
    QCOMPARE(shadow->offset(), QPointF(0, 0));
    QCOMPARE(shadow->color(), QColor(0, 0, 0, 102));
    QVERIFY(box.findChild<QLabel *>(QStringLiteral("DescriptionLabel"))->wordWrap());

    QImage img(box.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // Rendered into a transparent image, so alpha shows what the margin leaves clear.
    box.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(qAlpha(img.pixel(5, 5)), 0);                // far corner of the margin
    // (212, 10) is 40 px above the panel's top edge at y 50, well beyond the 10 px blur.
    QCOMPARE(qAlpha(img.pixel(212, 10)), 0);             // margin, away from the panel
    // (47, 120) is 3 px left of the panel's edge at x 50, inside the blur, so only partly opaque.
    QVERIFY(qAlpha(img.pixel(47, 120)) > 0);             // shadow hugging the panel's left edge
    QVERIFY(qAlpha(img.pixel(47, 120)) < 255);
    QCOMPARE(img.pixelColor(60, 170).rgb(), QColor(52, 52, 52).rgb()); // the panel itself
}

// A message naming a folder or file takes four lines and more, in some languages more still;
// the panel was drawn for three and cut the rest. It grows downwards with its buttons, and
// shrinks back for a short text.
void TestNotification::longTextGrowsThePanel()
{
    const QString longText = QStringLiteral("/home/anna/Drawings/Old/sketch.lmtr could not be read: the file is "
                                            "missing or you are not allowed to open it. Check the folder.");
    Notification box(NotificationType::Error, longText, NotificationButton::Ok | NotificationButton::Cancel, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *label = box.findChild<QLabel *>(QStringLiteral("DescriptionLabel"));
    auto *panel = box.findChild<QWidget *>(QStringLiteral("Window"));
    // The label's needed height at its current width; more than 50 means more text than the base
    // layout holds.
    const int needed = label->heightForWidth(label->width());
    QVERIFY2(needed > 50, qPrintable(QString::number(needed)));
    QCOMPARE(label->height(), needed);
    // Panel and box grow by needed - 50: for needed 80 the panel is 175 high and the box 275.
    QCOMPARE(panel->height(), 145 + needed - 50);
    QCOMPARE(box.size(), QSize(425, 245 + needed - 50));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    for (const char *name : {"OkButton", "CancelButton"}) {
        QPushButton *b = button(&box, name);
        // Buttons sit below the grown label and still 20 px above the panel's bottom.
        QVERIFY2(b->y() > label->geometry().bottom(), name);
        QCOMPARE(panel->height() - b->geometry().bottom() - 1, 20);
    }
    // Answers placed after the text keep the grown row.
    box.setButtons(NotificationButton::Yes);
    // A button set after the text keeps the shifted row: for needed 80, y is 102 + 30 = 132.
    QCOMPARE(button(&box, "YesButton")->geometry(), QRect(230, 102 + needed - 50, 75, 23));

    box.setText(QStringLiteral("Short."));
    // A short text returns box, panel and Yes button to their base 245, 145 and y 102.
    QCOMPARE(box.size(), QSize(425, 245));
    QCOMPARE(panel->height(), 145);
    QCOMPARE(button(&box, "YesButton")->geometry(), QRect(230, 102, 75, 23));
}

LUMETRA_TEST_MAIN(TestNotification)
#include "tst_notification.moc"
