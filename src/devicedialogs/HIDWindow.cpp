/*
 * Builds and runs a frameless, translucent popup that announces the tablet use of the device.
 * Ui_HIDWindow builds the widget tree by hand, and the constructor adds a shadow and a fade
 * animation. The dialog filters its own events so that each Show plays the fade forward. The close
 * button plays the same animation backward, and the finished slot closes the dialog only when the
 * closing flag says a fade-out was asked for. The other two buttons open an address taken from the
 * environment and store the "Do not show again" choice through UserInfo.
 */
#include "HIDWindow.h"

#include "DeviceDialogsLook.h"
#include "DeviceDialogsResources.h"
#include "core/ui/FadeInAnimation.h"
#include "core/UserInfo.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {
// The toggle's icon while unchecked; the popup shows it at start, after each close and whenever
// the toggle is turned off.
const char *const InactiveIcon = ":/Assets/Images/General/ico_select_all_inactive";
// The toggle's icon while checked, that is, while the popup is set not to show again.
const char *const ActiveIcon = ":/Assets/Images/General/ico_select_all_active";
} // namespace

class Ui_HIDWindow
{
public:
    QWidget *window;
    QLabel *lblTitle;
    QPushButton *pbLearnMore;
    QLabel *lblSubtitle;
    QWidget *imageWidget;
    QPushButton *pbHidePopUp;
    QPushButton *pbClose;

    // Each widget gets an object name because connectSlotsByName pairs the on_<name>_clicked slots
    // with widgets by that name.
    template <typename W> static W *make(QWidget *parent, const char *name, QRect geometry)
    {
        W *w = new W(parent);
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(geometry);
        return w;
    }

    // The 750 x 703 dialog is painted transparent around a 650 x 600 panel placed at (50, 50),
    // leaving a margin of 50 px on three sides and 53 px at the bottom, in which the panel's
    // shadow can show.
    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("HIDWindow"));
        dialog->resize(750, 703);
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setStyleSheet(QStringLiteral("QDialog#HIDWindow { background: transparent; }"));
        window = make<QWidget>(dialog, "window", QRect(50, 50, 650, 600));
        window->setAttribute(Qt::WA_StyledBackground, true);
        window->setStyleSheet(QStringLiteral("QWidget#window { background-color: rgb(52,52,52); }"
                                             "QLabel { color: white; background: transparent; }"));
        lblTitle = make<QLabel>(window, "lblTitle", QRect(25, 40, 600, 40));
        lblTitle->setAlignment(Qt::AlignCenter);
        lblTitle->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 20px;"));
        lblSubtitle = make<QLabel>(window, "lblSubtitle", QRect(25, 85, 600, 30));
        lblSubtitle->setAlignment(Qt::AlignCenter);
        imageWidget = make<QWidget>(window, "imageWidget", QRect(75, 130, 500, 340));
        imageWidget->setAttribute(Qt::WA_StyledBackground, true);
        imageWidget->setStyleSheet(QStringLiteral(
            "border-image: url(:/Assets/Images/General/Images/General/img_popup_whatsnew.jpg)"));
        pbLearnMore = make<QPushButton>(window, "pbLearnMore", QRect(250, 495, 150, 36));
        pbLearnMore->setCursor(Qt::PointingHandCursor);
        pbLearnMore->setAutoDefault(false);
        pbHidePopUp = make<QPushButton>(window, "pbHidePopUp", QRect(20, 555, 220, 28));
        pbHidePopUp->setCheckable(true);
        pbHidePopUp->setIcon(QIcon(QString::fromLatin1(InactiveIcon)));
        pbHidePopUp->setStyleSheet(QStringLiteral("background: transparent; color: rgb(204, 204, 204); border: none;"));
        pbHidePopUp->setLayoutDirection(Qt::LeftToRight);
        pbHidePopUp->setAutoDefault(false);
        pbClose = make<QPushButton>(window, "pbClose", QRect(610, 8, 30, 30));
        pbClose->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
        pbClose->setIconSize(QSize(26, 26));
        pbClose->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        pbClose->setAutoDefault(false);

        auto t = [](const char *s) { return QCoreApplication::translate("HIDWindow", s); };
        dialog->setWindowTitle(t("Dialog"));
        lblTitle->setText(t("Turn your kanvo into a graphic tablet!"));
        pbLearnMore->setText(t("Learn more"));
        lblSubtitle->setText(t("The only multipurpose tool that's compatible with all creative types!"));
        pbHidePopUp->setText(t("Do not show again"));
        // This runs after every object name is set. It binds clicked() of pbClose and pbLearnMore,
        // and clicked(bool) of the checkable pbHidePopUp, to the slots of the same names.
        QMetaObject::connectSlotsByName(dialog);
    }
};

HIDWindow::HIDWindow(QWidget *parent) : QDialog(parent), form(new Ui_HIDWindow)
{
    // The style sheets and icons load from resource paths, so the resources are registered before
    // the form is built.
    initDeviceDialogsResources();
    form->setupUi(this);
    // The dialog watches its own events so that eventFilter sees each Show and can start the
    // fade-in.
    installEventFilter(this);
    // There is no frame or help button, and the translucent background leaves only the styled
    // panel painted.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    shadow = DeviceDialogsLook::applyShadow(form->window);
    fadeAnimation = fadeInAnimation(this);
    // Reparenting makes the dialog own the animation, so it is deleted with the dialog.
    // KeepWhenStopped in the starts below keeps it alive after each run.
    fadeAnimation->setParent(this);
    // finished fires after the fade-in and after the fade-out alike; catchAnimTransitionIsFinished
    // uses the closing flag to tell them apart.
    connect(fadeAnimation, &QAbstractAnimation::finished, this, &HIDWindow::catchAnimTransitionIsFinished);
}

HIDWindow::~HIDWindow()
{
    // The form is not a QObject, so it is deleted by hand. The widgets it points to are children
    // of the dialog and go with it.
    delete form;
}

bool HIDWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Show) {
        fadeAnimation->setDirection(QAbstractAnimation::Forward);
        fadeAnimation->start(QAbstractAnimation::KeepWhenStopped);
    }
    // The base filter returns false, so the Show and every other event still reach the dialog.
    return QObject::eventFilter(watched, event);
}

void HIDWindow::on_pbClose_clicked()
{
    // A click during either fade is ignored, so a fade already running is not restarted or
    // reversed halfway.
    if (fadeAnimation->state() == QAbstractAnimation::Running)
        return;
    closing = true;
    fadeAnimation->setDirection(QAbstractAnimation::Backward);
    fadeAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void HIDWindow::catchAnimTransitionIsFinished()
{
    // The end of a fade-in leaves closing false, and nothing happens.
    if (!closing)
        return;
    closing = false;
    close();
    form->pbHidePopUp->setIcon(QIcon(QString::fromLatin1(InactiveIcon)));
}

void HIDWindow::on_pbLearnMore_clicked()
{
    // The page's address is configuration.
    const QUrl page(qEnvironmentVariable("LUMETRA_TABLET_MODE_URL"));
    // An unset or relative value has no scheme. It opens nothing and only logs a warning.
    if (page.isValid() && !page.scheme().isEmpty())
        QDesktopServices::openUrl(page);
    else
        qWarning() << "[HIDWindow] No tablet-mode page address configured";
}

void HIDWindow::on_pbHidePopUp_clicked(bool toggled)
{
    // Checked means "do not show again", so the stored visibility is the opposite: checking stores
    // false, unchecking stores true.
    UserInfo::setHIDWindowVisible(!toggled);
    form->pbHidePopUp->setIcon(QIcon(QString::fromLatin1(toggled ? ActiveIcon : InactiveIcon)));
}
