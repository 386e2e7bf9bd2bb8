/*
 * A first-launch tutorial of eight pages in one stack, built from the kPages name table. The
 * welcome page shows a still image; pages 1 to 6 each play a tutorial animation in the system
 * language through one shared QMovie; the finish page offers the quick start guide. Previous and
 * next arrows sit in two button groups whose ids are the target page index, so one signal both
 * switches the page and starts its animation. The connect page hides its next arrow until the
 * controller reports a connected device. Any close button fades the dialog out.
 */
#include "FirstLaunchFunnel.h"

#include "HelpLinks.h"
#include "device/Kanvo.h"
#include "device/LUMETRAController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgWidget>

namespace {

// Object names for one page's widgets; a nullptr field means the page has no such widget, so
// buildForm skips it.
struct PageNames {
    const char *page;
    const char *movie;
    const char *title;
    const char *description;
    const char *previous;
    const char *next;
    const char *close;
};

// Row order is page order: the welcome page has no previous arrow, and the finish page has only
// its image and close button.
const PageNames kPages[] = {
    {"WelcomePage", "WelcomePage_Image", "WelcomePage_Title", "WelcomePage_Description", nullptr,
     "WelcomePage_Next", "WelcomePage_Close"},
    {"PrecautionsPage", "lblGIF_Precuation", "PrecautionsPage_Title", "PrecautionsPage_Description",
     "PrecautionsPage_Prev", "PrecautionsPage_Next", "PrecautionsPage_Close"},
    {"StartKanvoPage", "lblTurnOnTheKanvo", "StartKanvoPage_Title", "StartKanvoPage_Description",
     "StartKanvoPage_Prev", "StartKanvoPage_Next", "StartKanvoPage_Close"},
    {"ConnectPage", "lblGif_ConnectYourKanvo", "ConnectPage_Title", "ConnectPage_Description", "ConnectPage_Prev",
     "ConnectPage_Next", "ConnectPage_Close"},
    {"PaperPage", "lblPaperPage", "PaperPage_Title", "PaperPage_Description", "PaperPage_Prev", "PaperPage_Next",
     "PaperPage_Close"},
    {"DetectionPage", "lblDetectionPage", "DetectionPage_Title", "DetectionPage_Description",
     "DetectionPage_Prev", "DetectionPage_Next", "DetectionPage_Close"},
    {"HowToUseTheRingPage", "lblGIF_HowToUseTheRing", "lblTitle_HowToUseTheRing",
     "lblDescription_HowToUseTheRing", "pbPrev_HowToUseTheRing", "pbNext_HowToUseTheRing",
     "pbClose_HowToUseTheRing"},
    {"FinishPage", "FinishPage_Image", nullptr, nullptr, nullptr, nullptr, "FinishPage_Close"},
};

// Path prefixes for pages 1 to 6, in order; the language suffix is appended. Page 3 in French
// plays ":/Videos/Tutorials/tuto03_connect_your_kanvo_fr".
const char *const kVideos[] = {
    ":/Videos/Tutorials/tuto01_Magnetic_Objects_",    ":/Videos/Tutorials/tuto02_turnOn_your_kanvo_",
    ":/Videos/Tutorials/tuto03_connect_your_kanvo_",  ":/Videos/Tutorials/tuto04_paper_clips_",
    ":/Videos/Tutorials/tuto05_pen_detection_",       ":/Videos/Tutorials/tuto06_how_to_use_the_ring_",
};

// Also used for the close buttons; each button gets its name, place, 26x26 icon and hand cursor.
QPushButton *arrowButton(QWidget *page, const char *name, QRect geometry, const char *icon)
{
    auto *b = new QPushButton(page);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setIcon(QIcon(QLatin1String(icon)));
    b->setIconSize(QSize(26, 26));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

FirstLaunchFunnel::FirstLaunchFunnel(QWidget *parent, LUMETRAController *kanvoController)
    : FadingDialog(parent)
{
    qInfo() << "[Tutorial] Starting first launch tutorial...";
    buildForm();
    // Wires on_FinishPage_DownloadQSG_clicked by the object name buildForm gave the button.
    QMetaObject::connectSlotsByName(this);
    setAttribute(Qt::WA_DeleteOnClose);
    PopupWindow::applyFramelessLook(this, pages);
    // Matches the 615x349 movie labels, so every animation fills its area.
    movie.setScaledSize(QSize(615, 349));
    suffix = suffixForLocale(QLocale::system().name());

    for (QPushButton *b : closeButtons)
        closeGroup.addButton(b);
    connect(&closeGroup, &QButtonGroup::idClicked, this, &FirstLaunchFunnel::catchCloseEvent);
    // previousButtons[i] sits on page i+1 and gets id i, the page before it. Trace: the arrow on
    // the connect page (3) is previousButtons[2], id 2, the start page.
    for (int i = 0; i < previousButtons.size(); ++i)
        previousGroup.addButton(previousButtons[i], i);
    // Connected before catchNewPageIndex, so the page has switched when its animation starts.
    connect(&previousGroup, &QButtonGroup::idClicked, pages, &QStackedWidget::setCurrentIndex);
    connect(&previousGroup, &QButtonGroup::idClicked, this, &FirstLaunchFunnel::catchNewPageIndex);
    // nextButtons[i] sits on page i and gets id i+1. Trace: the arrow on the connect page is
    // nextButtons[3], id 4, the paper page.
    for (int i = 0; i < nextButtons.size(); ++i)
        nextGroup.addButton(nextButtons[i], i + 1);
    connect(&nextGroup, &QButtonGroup::idClicked, pages, &QStackedWidget::setCurrentIndex);
    connect(&nextGroup, &QButtonGroup::idClicked, this, &FirstLaunchFunnel::catchNewPageIndex);

    welcomeImage->setStyleSheet(QStringLiteral("background-image: url(:/Assets/Images/TutorialsWindow/welcome_win);"));
    connectLoading->load(QStringLiteral(":/Assets/Images/General/loader_searching.svg"));
    // Runs after buildForm, because checkKanvoConnection may touch the connect-page widgets.
    setController(kanvoController);
    pages->setCurrentIndex(0);
    initFading();
}

FirstLaunchFunnel::~FirstLaunchFunnel()
{
    qInfo() << "[Tutorial] First launch tutorial closed";
}

// Takes the language part of the locale name. "fr_CA" gives "fr", "de_DE" gives "en", and an empty
// name also gives "en".
QString FirstLaunchFunnel::suffixForLocale(const QString &localeName)
{
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("en") || language == QLatin1String("fr"))
        return language;
    return QStringLiteral("en");
}

LUMETRAController *FirstLaunchFunnel::getController() const
{
    return controller.data();
}

// Only the first non-null controller is taken; later calls are ignored, so the signal is never
// connected twice.
void FirstLaunchFunnel::setController(LUMETRAController *kanvoController)
{
    if (!kanvoController || controller)
        return;
    controller = kanvoController;
    connect(controller, &LUMETRAController::kanvoInfosAreAvailableSignal, this,
            &FirstLaunchFunnel::catchKanvoIsConnected);
    // If the connect page was already waiting for a device, checks it at once rather than waiting
    // for the next signal.
    if (waiting)
        checkKanvoConnection();
}

void FirstLaunchFunnel::buildForm()
{
    setObjectName(QStringLiteral("FirstLaunchFunnel"));
    setWindowModality(Qt::ApplicationModal);
    resize(715, 660);
    setStyleSheet(QStringLiteral(
        "QDialog#FirstLaunchFunnel { background: transparent; }\n"
        "QStackedWidget#Window, QStackedWidget#Window > QWidget { background-color: #343434; }\n"
        "QLabel { color: white; }\n"
        "QLabel[role=\"title\"] { font-size: 20px; }\n"
        "QLabel[role=\"description\"] { font-size: 13px; }\n"
        "QLabel#StartKanvoPage_Caption { font-size: 26px; font-weight: bold; background: transparent; }\n"
        "QPushButton[role=\"close\"] { background: transparent; border: none; }\n"
        "QPushButton[role=\"arrow\"] { background: transparent; border: none; }\n"
        "QWidget#FinishPage_Image { border-image: url(:/Assets/Images/TutorialsWindow/tutorial_finish); }\n"
        "QWidget#FinishPage_QSG { background-image: url(:/Assets/Images/TutorialsWindow/button_qsg); }\n"
        "QPushButton#FinishPage_DownloadQSG { background: transparent; border: none; color: black;"
        " font-weight: bold; font-size: 14px; }\n"
        "QLabel#FinishPage_LabelQSG { color: black; font-size: 13px; }\n"
        "QWidget#ConnectPage_Tick { background-image: url(:/Assets/Images/General/ico_tick); }"));

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("Window"));
    pages->setGeometry(50, 50, 615, 560);
    pages->setFixedSize(615, 560);
    pages->setLineWidth(0);

    // Eight pages, matching kPages. Movie labels exist for pages 1 to 6, so movieLabels[page - 1]
    // is each page's label; titles and descriptions exist for pages 0 to 6; previous arrows exist
    // for pages 1 to 6; next arrows exist for pages 0 to 6.
    for (int i = 0; i < 8; ++i) {
        const PageNames &n = kPages[i];
        auto *page = new QWidget();
        page->setObjectName(QLatin1String(n.page));
        page->setAttribute(Qt::WA_StyledBackground);
        if (i == 0) {
            welcomeImage = new QWidget(page);
            welcomeImage->setObjectName(QLatin1String(n.movie));
            welcomeImage->setGeometry(0, 0, 615, 349);
        } else if (i < 7) {
            auto *movieLabel = new QLabel(page);
            movieLabel->setObjectName(QLatin1String(n.movie));
            movieLabel->setGeometry(0, 0, 615, 349);
            movieLabels << movieLabel;
            if (i == 2) {
                startKanvoCaption = new QLabel(page);
                startKanvoCaption->setObjectName(QStringLiteral("StartKanvoPage_Caption"));
                startKanvoCaption->setGeometry(0, 15, 615, 40);
                startKanvoCaption->setAlignment(Qt::AlignCenter);
                // The caption lies over the animation without catching clicks.
                startKanvoCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
        } else {
            auto *image = new QWidget(page);
            image->setObjectName(QLatin1String(n.movie));
            image->setGeometry(0, 0, 615, 560);
            auto *qsg = new QWidget(page);
            qsg->setObjectName(QStringLiteral("FinishPage_QSG"));
            qsg->setGeometry(132, 430, 350, 100);
            // The label and the button share the same 350x100 box; the button is raised and
            // transparent so it takes every click while the label text shows through.
            labelQSG = new QLabel(qsg);
            labelQSG->setObjectName(QStringLiteral("FinishPage_LabelQSG"));
            labelQSG->setGeometry(0, 0, 350, 100);
            labelQSG->setAlignment(Qt::AlignCenter);
            labelQSG->setTextInteractionFlags(Qt::NoTextInteraction);
            downloadQSG = new QPushButton(qsg);
            downloadQSG->setObjectName(QStringLiteral("FinishPage_DownloadQSG"));
            downloadQSG->setGeometry(0, 0, 350, 100);
            downloadQSG->setCursor(Qt::PointingHandCursor);
            downloadQSG->raise();
        }
        if (n.title) {
            auto *title = new QLabel(page);
            title->setObjectName(QLatin1String(n.title));
            title->setProperty("role", QStringLiteral("title"));
            title->setGeometry(0, 360, 615, 32);
            title->setAlignment(Qt::AlignCenter);
            titleLabels << title;
            auto *description = new QLabel(page);
            description->setObjectName(QLatin1String(n.description));
            description->setProperty("role", QStringLiteral("description"));
            description->setGeometry(0, 410, 615, 145);
            description->setTextFormat(Qt::PlainText);
            description->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            description->setMargin(0);
            description->setIndent(0);
            // Only the precautions run as one paragraph; the others break where their text does.
            description->setWordWrap(i == 1);
            descriptionLabels << description;
        }
        if (n.previous) {
            auto *b = arrowButton(page, n.previous, QRect(10, 524, 26, 26),
                                  ":/Assets/Images/TutorialsWindow/ico_previous_arrow");
            b->setProperty("role", QStringLiteral("arrow"));
            previousButtons << b;
        }
        if (n.next) {
            auto *b = arrowButton(page, n.next, QRect(579, 524, 26, 26), ":/Assets/Images/TutorialsWindow/ico_next_arrow");
            b->setProperty("role", QStringLiteral("arrow"));
            nextButtons << b;
        }
        auto *close = arrowButton(page, n.close, QRect(587, 10, 18, 18), ":/Assets/Images/General/ico_close");
        close->setFlat(true);
        close->setProperty("role", QStringLiteral("close"));
        closeButtons << close;
        // Only the connect page carries the loader and the tick that setKanvoConnectedState
        // toggles.
        if (i == 3) {
            connectLoading = new QSvgWidget(page);
            connectLoading->setObjectName(QStringLiteral("ConnectPage_Loading"));
            connectLoading->setGeometry(282, 450, 50, 50);
            connectTick = new QWidget(page);
            connectTick->setObjectName(QStringLiteral("ConnectPage_Tick"));
            connectTick->setGeometry(293, 461, 31, 27);
        }
        pages->addWidget(page);
    }
    // The close buttons go into their group in this order (Connect before StartKanvo).
    closeButtons.swapItemsAt(2, 3);
    retranslateUi();
    pages->setCurrentIndex(7);
}

void FirstLaunchFunnel::retranslateUi()
{
    struct Text {
        const char *source;
        const char *comment;
    };
    // Every description has the same source text; the comment alone tells them apart, and
    // the catalogues (English included) hold the real texts.
    static const Text titles[] = {
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Welcome page", "Welcome page title"),
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Precautions", "Precautions page title"),
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Buttons", "Buttons page title"),
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Connect the Kanvo", "Connect page title"),
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Paper position", "Paper page title"),
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Leds", "Leds page title"),
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "The Ring ?", "Ring page title"),
    };
    // The first entry has no disambiguation comment, so its translation is looked up by source
    // text alone.
    static const Text descriptions[] = {
        {QT_TRANSLATE_NOOP("FirstLaunchFunnel", "Description is missing."), nullptr},
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Description is missing.", "Precautions page description"),
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Description is missing.", "Buttons page description"),
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Description is missing.", "Connect page description"),
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Description is missing.", "Paper page description"),
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Description is missing.", "Leds page description"),
        QT_TRANSLATE_NOOP3("FirstLaunchFunnel", "Description is missing.", "Ring page description"),
    };
    // Index i is page i for pages 0 to 6, the ones built with a title and description.
    for (int i = 0; i < 7; ++i) {
        titleLabels[i]->setText(QCoreApplication::translate("FirstLaunchFunnel", titles[i].source, titles[i].comment));
        descriptionLabels[i]->setText(
            QCoreApplication::translate("FirstLaunchFunnel", descriptions[i].source, descriptions[i].comment));
    }
    // The trailing newline here and the leading one on the label text keep the two centred texts
    // on separate lines inside the shared box.
    downloadQSG->setText(
        QCoreApplication::translate("FirstLaunchFunnel", "Download the Quick Start Guide\n", "Finish page button"));
    labelQSG->setText(QCoreApplication::translate("FirstLaunchFunnel", "\nand become a Kanvo expert!", "Finish page label"));
    startKanvoCaption->setText(QCoreApplication::translate("FirstLaunchFunnel", "ON / OFF", "Buttons page animation caption"));
}

// The shared movie stops on every change. Pages 0 and 7 have no animation. Reaching the connect
// page resets it to waiting before checking the device, so the next arrow stays hidden until a
// connected device is seen.
void FirstLaunchFunnel::catchNewPageIndex(int index)
{
    qInfo().noquote() << QStringLiteral("[Tutorial] Changing page: ") + QString::number(index);
    movie.stop();
    if (index >= 1 && index <= 6) {
        playMovie(movieLabels[index - 1], QLatin1String(kVideos[index - 1]) + suffix);
        if (index == 3) {
            setKanvoConnectedState(false);
            checkKanvoConnection();
        }
    }
}

// The label plays the shared movie; an unreadable file is logged and the label is left as it was.
void FirstLaunchFunnel::playMovie(QLabel *label, QString path)
{
    movie.setFileName(path);
    if (movie.isValid()) {
        label->setMovie(&movie);
        movie.start();
    } else {
        qInfo() << "Invalid movie !";
    }
}

// nextButtons[3] is the connect page's next arrow: the user can only move on once the device
// counts as connected.
void FirstLaunchFunnel::setKanvoConnectedState(bool connected)
{
    connectLoading->setVisible(!connected);
    connectTick->setVisible(connected);
    nextButtons[3]->setVisible(connected);
}

void FirstLaunchFunnel::checkKanvoConnection()
{
    Kanvo *kanvo = controller ? controller->getKanvo() : nullptr;
    // Connection state 1 counts as connected; any other state, or no device, keeps the page
    // waiting for catchKanvoIsConnected.
    if (kanvo && kanvo->getConnectionState() == 1) {
        setKanvoConnectedState(true);
        waiting = false;
    } else {
        waiting = true;
    }
}

// The device-info signal matters only while the connect page is waiting; at any other time it is
// ignored.
void FirstLaunchFunnel::catchKanvoIsConnected()
{
    if (!waiting)
        return;
    setKanvoConnectedState(true);
    waiting = false;
}

// Fades out; the dialog is set to delete itself once closed.
void FirstLaunchFunnel::catchCloseEvent()
{
    startFadeOut();
}

void FirstLaunchFunnel::on_FinishPage_DownloadQSG_clicked()
{
    // The guide link follows the system language code from HelpLinks, which is also logged.
    const QString language = HelpLinks::systemLanguageCode();
    qDebug().noquote() << language;
    QDesktopServices::openUrl(HelpLinks::quickStartGuide(language));
}
