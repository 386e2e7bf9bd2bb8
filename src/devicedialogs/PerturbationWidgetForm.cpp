/*
 * Builds the magnetic-environment window's widget tree by hand, for use by the owning dialog.
 * setupUi puts a 410 x 600 stacked widget at (50, 50) inside a 510 x 700 container. It adds six
 * pages in the order of the Page enum, then lays an image label, a close button and an auto-popup
 * toggle over the stack. Small helpers in the anonymous namespace give each page its shared
 * background and create the labels, disturber tiles, refresh buttons and loading spinners.
 * retranslateUi then sets every text under the "PerturbationWidget" translation context. Only
 * after that does setupUi pick the first page and connect slots by name, so every named widget
 * exists by then.
 */
#include "devicedialogs/PerturbationWidgetForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVariant>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QSvgWidget>

namespace {

// Page-relative geometry (pages are 410 x 600).
const QRect kTitle(20, 24, 370, 30);
// The background picture covers page x 70–340 and y 98–278. output_image sits at Window (170,
// 159), which is page (120, 109) because the stack is offset by 50; its 210 x 160 size ends at
// page (330, 269), inside this rectangle.
const QRect kBackground(70, 98, 270, 180);
// 32 x 32 icon centred on the page: 189 + 16 = 205, half of the 410-pixel page width.
const QRect kIcon(189, 292, 32, 32);
const QRect kMessage(30, 330, 350, 44);
// Tiles are 95 high, so they span y 384–479 and end just above kInfo at y 488.
const int kTilesTop = 384;
const QRect kInfo(30, 488, 350, 36);
// The loading spinner below is centred on this button: 145 + 60 = 205 and 190 + 15 = 205, so it
// can stand in the button's place while a refresh runs.
const QRect kRefresh(145, 534, 120, 32);
const QRect kLoading(190, 530, 30, 30);

// Every label made here wraps its words and is centred unless told otherwise, so long translations
// stay inside their fixed rectangles.
QLabel *label(QWidget *page, const char *name, const QRect &geometry, Qt::Alignment align = Qt::AlignCenter)
{
    auto *l = new QLabel(page);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
}

// The pixmap is scaled to the geometry, so a resource of any size fills the 32 x 32 icon box or
// the given rectangle.
QLabel *iconLabel(QWidget *page, const char *name, const QString &resource, const QRect &geometry = kIcon)
{
    QLabel *l = label(page, name, geometry);
    l->setPixmap(QPixmap(resource));
    l->setScaledContents(true);
    return l;
}

// The page is created without a parent; addWidget reparents it to the stack. Its index is the
// order of the calls, so setupUi must add the pages in the order of the Page enum. Each page gets
// its own background label, named "<page>_background".
QWidget *page(QStackedWidget *stack, const char *name)
{
    auto *p = new QWidget();
    p->setObjectName(QString::fromLatin1(name));
    auto *bg = new QLabel(p);
    bg->setObjectName(QStringLiteral("%1_background").arg(QString::fromLatin1(name)));
    bg->setGeometry(kBackground);
    bg->setPixmap(QPixmap(QStringLiteral(":/Assets/Images/PerturbationWidget/perturbation_background")));
    bg->setScaledContents(true);
    stack->addWidget(p);
    return p;
}

// The dynamic property lets a style sheet pick out every page title with one selector.
QLabel *title(QWidget *page, const char *name)
{
    QLabel *l = label(page, name, kTitle);
    l->setProperty("perturbationTitle", true);
    return l;
}

// Object names are the prefix plus a suffix, for example "warning_pen". The four 85-wide tiles
// start at x 20 and step by 95, so the last spans 305–390 and leaves 20 pixels on each side of the
// 410 page.
PerturbationTiles tiles(QWidget *page, const QString &prefix)
{
    auto tile = [&](const char *suffix, int index) {
        auto *l = new QLabel(page);
        l->setObjectName(prefix + QLatin1String(suffix));
        l->setFixedSize(85, 95);
        l->move(20 + index * 95, kTilesTop);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setProperty("disturberTile", true);
        return l;
    };
    PerturbationTiles t;
    t.pen = tile("_pen", 0);
    t.smartphone = tile("_smartphone", 1);
    t.headphones = tile("_headphones", 2);
    t.metallicObjects = tile("_metallic_objects", 3);
    return t;
}

QPushButton *refreshButton(QWidget *page, const char *name)
{
    auto *b = new QPushButton(page);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(kRefresh);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QSvgWidget *loading(QWidget *page, const char *name)
{
    auto *w = new QSvgWidget(page);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(kLoading);
    return w;
}

// The frame is created hidden and only carries a colour in its style sheet; it is given a small
// fixed geometry so it has a size even though it is never laid out.
QFrame *colourFrame(QWidget *parent, const char *name, const char *css)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(0, 0, 10, 10);
    f->setStyleSheet(QString::fromLatin1(css));
    f->hide();
    return f;
}

// Only the three pages that have tiles (error, warning, critical) pass through here; the same four
// texts are used on each.
void translateTiles(const PerturbationTiles &t)
{
    auto tr = [](const char *s) { return QCoreApplication::translate("PerturbationWidget", s); };
    t.pen->setText(tr("Orvo pens and rings"));
    // The double space and the leading space below are part of the texts.
    t.smartphone->setText(tr("Electronic devices (smartphones,  ipad, ...)"));
    t.headphones->setText(tr("Headphones, speakers, ..."));
    t.metallicObjects->setText(tr(" Metallic objects (metal table stand, screw, ...)"));
}

} // namespace

// An object name the dialog already has is kept; only an unnamed dialog is renamed.
void Ui_PerturbationWidget::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PerturbationWidget"));
    // Application-modal, so the rest of the application takes no input while the window is up.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(510, 700);

    Window = new QWidget(dialog);
    Window->setObjectName(QStringLiteral("Window"));
    Window->setGeometry(0, 0, 510, 700);

    // A 50-pixel margin on every side: 50 + 410 + 50 = 510 and 50 + 600 + 50 = 700, the container
    // size.
    Stack = new QStackedWidget(Window);
    Stack->setObjectName(QStringLiteral("Stack"));
    Stack->setGeometry(50, 50, 410, 600);

    // The three colour carriers are children of Window, not of a page, so they exist whichever
    // page is shown.
    color_medium = colourFrame(Window, "color_medium", "background-color: rgb(236, 98, 40);");
    color_high = colourFrame(Window, "color_high", "background-color: rgb(236, 81, 81);");
    color_low = colourFrame(Window, "color_low", "background-color: rgba(240, 240, 240, 255);");

    // Page 0.
    WaitingView = page(Stack, "WaitingView");
    view_title_disconnected = title(WaitingView, "view_title_disconnected");
    // The waiting page has no icon, so its message is moved up 30 pixels, to y 300.
    label_disconnected = label(WaitingView, "label_disconnected", kMessage.translated(0, -30));

    // Page 1.
    BadInitializationView = page(Stack, "BadInitializationView");
    view_title_error = title(BadInitializationView, "view_title_error");
    // 48 x 48 and centred horizontally: 181 + 24 = 205.
    label_error = iconLabel(BadInitializationView, "label_error",
                            QStringLiteral(":/Assets/Images/PerturbationWidget/icon_initialisation_failed"),
                            QRect(181, 164, 48, 48));
    icon_error = iconLabel(BadInitializationView, "icon_error",
                           QStringLiteral(":/Assets/Images/PerturbationWidget/icon_environment_critical"));
    error_message = label(BadInitializationView, "error_message", kMessage);
    errorTiles = tiles(BadInitializationView, QStringLiteral("error"));
    error_info = label(BadInitializationView, "error_info", kInfo);
    error_refresh_button = refreshButton(BadInitializationView, "error_refresh_button");
    error_LoadingWidget = loading(BadInitializationView, "error_LoadingWidget");

    // Page 2.
    OkView = page(Stack, "OkView");
    view_title_ok = title(OkView, "view_title_ok");
    icon_ok = iconLabel(OkView, "icon_ok", QStringLiteral(":/Assets/Images/PerturbationWidget/icon_environment_favorable"));
    ok_message = label(OkView, "ok_message", kMessage);

    // Page 3.
    WarningView = page(Stack, "WarningView");
    view_title_warning = title(WarningView, "view_title_warning");
    icon_warning = iconLabel(WarningView, "icon_warning",
                             QStringLiteral(":/Assets/Images/PerturbationWidget/icon_environment_unfavorable"));
    warning_message = label(WarningView, "warning_message", kMessage);
    warningTiles = tiles(WarningView, QStringLiteral("warning"));
    warning_info = label(WarningView, "warning_info", kInfo);
    warning_refresh_button = refreshButton(WarningView, "warning_refresh_button");
    warning_LoadingWidget = loading(WarningView, "warning_LoadingWidget");

    // Page 4.
    CriticalView = page(Stack, "CriticalView");
    view_title_critical = title(CriticalView, "view_title_critical");
    icon_critical = iconLabel(CriticalView, "icon_critical",
                              QStringLiteral(":/Assets/Images/PerturbationWidget/icon_environment_critical"));
    critical_message = label(CriticalView, "critical_message", kMessage);
    criticalTiles = tiles(CriticalView, QStringLiteral("critical"));
    critical_info = label(CriticalView, "critical_info", kInfo);
    critical_refresh_button = refreshButton(CriticalView, "critical_refresh_button");
    critical_LoadingWidget = loading(CriticalView, "critical_LoadingWidget");

    // Page 5.
    IdleView = page(Stack, "IdleView");
    view_title_idle = title(IdleView, "view_title_idle");
    // Like the waiting page, the idle page has no icon, so its message also sits 30 pixels higher.
    idle_message = label(IdleView, "idle_message", kMessage.translated(0, -30));

    // Over the tablet picture of the current page.
    output_image = new QLabel(Window);
    output_image->setObjectName(QStringLiteral("output_image"));
    output_image->setGeometry(170, 159, 210, 160);
    output_image->setStyleSheet(QStringLiteral("background-color: #3c3c3c;"));

    close = new QPushButton(Window);
    close->setObjectName(QStringLiteral("close"));
    // 432 + 28 = 460, the right edge of the stack, so the button sits in the stack's top-right
    // corner on every page.
    close->setGeometry(432, 50, 28, 28);
    close->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
    close->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    close->setCursor(Qt::PointingHandCursor);

    horizontalLayoutWidget = new QWidget(Window);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    // At Window y 612–642, inside the bottom of the stack (which ends at 650); as a Window child
    // it shows on every page.
    horizontalLayoutWidget->setGeometry(60, 612, 390, 30);
    horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    checkbox_autopopup = new QPushButton(horizontalLayoutWidget);
    checkbox_autopopup->setObjectName(QStringLiteral("checkbox_autopopup"));
    // A checkable push button plays the part of a check box; its checked state is what the toggle
    // reports.
    checkbox_autopopup->setCheckable(true);
    checkbox_autopopup->setCursor(Qt::PointingHandCursor);
    checkbox_autopopup->setStyleSheet(
        QStringLiteral("QPushButton { color: #999999; font-size: 12px; background: transparent; border: none; text-align: left; }"));
    horizontalLayout->addWidget(checkbox_autopopup);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // Texts are set before the first page is shown, so no page appears with empty labels.
    retranslateUi(dialog);
    // The critical page is the one shown until the owner selects another.
    Stack->setCurrentIndex(CriticalPage);
    // This connects dialog slots named on_<object>_<signal> to the matching children, for example
    // on_close_clicked to the button named "close". It must run after every object name is set.
    QMetaObject::connectSlotsByName(dialog);
}

// Resets every visible text, so it can run again to apply another language to widgets that already
// exist.
void Ui_PerturbationWidget::retranslateUi(QDialog *dialog)
{
    auto tr = [](const char *s) { return QCoreApplication::translate("PerturbationWidget", s); };
    // The title is empty; the window shows its own title labels on each page instead.
    dialog->setWindowTitle(QString());
    view_title_disconnected->setText(tr("Magnetic Environment"));
    label_disconnected->setText(tr("Connect your Kanvo (USB) for more information on it's state."));

    view_title_error->setText(tr("Your Kanvo has been incorrectly turned on"));
    error_message->setText(tr("Move all magnetic disrupters 20 cm away from the Kanvo"));
    error_info->setText(tr("Keep your orvo pen or ring away and click here"));
    error_refresh_button->setText(tr("Refresh"));

    view_title_ok->setText(tr("Favorable magnetic environment"));
    ok_message->setText(tr("This indicator is intended to help you optimize the performance of your Kanvo."));

    view_title_warning->setText(tr("Unfavorable magnetic environment"));
    warning_message->setText(tr("Move all magnetic disrupters 20 cm away from the Kanvo"));
    warning_info->setText(tr("If the disturbances persist, keep your orvo pen or ring away and click here"));
    warning_refresh_button->setText(tr("Refresh"));

    view_title_critical->setText(tr("Critical magnetic environment"));
    critical_message->setText(tr("Move all magnetic disrupters 20 cm away from the Kanvo"));
    critical_info->setText(tr("If the disturbances persist, keep your orvo pen or ring away and click here"));
    critical_refresh_button->setText(tr("Refresh"));

    view_title_idle->setText(tr("Magnetic environment"));
    idle_message->setText(tr("This indicator is intended to help you optimize the performance of your Kanvo."));

    // Tile texts for the three pages that have tiles.
    translateTiles(errorTiles);
    translateTiles(warningTiles);
    translateTiles(criticalTiles);
    checkbox_autopopup->setText(tr("Do not show this again"));
}
