// Guards against windows that stay English in a translated interface. Each window is built
// and shown under the French and then the German translator while every text it asks the
// translators for is recorded; each of these (context, source) pairs must then be in every
// language's catalogue. A catalogue that files a window's texts under another context name
// than the code asks with, or that has no entries for a window at all, fails here; so does a
// machine without a font for the Chinese interface.
// In every language, with the program's font, each text must also fit the widget that shows
// it: a label's line its width (a wrapped label its height), a button's text its width.
#include "core/InterfaceTexts.h"
#include "core/StartupImages.h"
#include "core/ui/CustomProgressBar.h"
#include "core/ui/SplashScreen.h"
#include "core/ui/UpdateAppWindow.h"
#include "core/ui/WaitingWindow.h"
#include "cursors/ToolBar3D.h"
#include "devicedialogs/FileDeletingWindow.h"
#include "devicedialogs/FileLoadingWindow.h"
#include "devicedialogs/HIDWindow.h"
#include "devicedialogs/KanvoWindow.h"
#include "devicedialogs/KanvosListWindow.h"
#include "devicedialogs/PerturbationWidget.h"
#include "devicedialogs/StandaloneWindow.h"
#include "devicedialogs/UpdateFirmWindow.h"
#include "dialogs/AboutWindow.h"
#include "export/GIFCreatorWindow.h"
#include "export/MediaCreatorWindow.h"
#include "dialogs/FirstLaunchFunnel.h"
#include "dialogs/Notification.h"
#include "dialogs/PreferencesWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowResources.h"

#include "TestEnvironment.h"
#include "dialogs/Tips.h"
#include "mainwindow/BrushPanel.h"
#include "mainwindow/DocumentFiles.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/RadioButtonWithoutIndicator.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMutex>
#include <QStyle>
#include <QPushButton>
#include <QSet>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

struct Lookup
{
    QByteArray context;
    QByteArray source;
    QByteArray disambiguation;
    int n;
};

// Installed above the real catalogue: notes every question and answers none, so the
// catalogue below it still answers the window.
class LookupRecorder : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        // Empty texts need no entry; Qt's own widgets ask in their class names, which its
        // own catalogue answers.
        if (!context || !source || !*source || (context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z'))
            return QString();
        const QByteArray key = QByteArray(context) + '\x1f' + source + '\x1f' + disambiguation + '\x1f' + QByteArray::number(n);
        QMutexLocker lock(&mutex);
        if (!seen.contains(key)) {
            seen.insert(key);
            lookups.append({context, source, disambiguation, n});
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

    mutable QMutex mutex;
    mutable QSet<QByteArray> seen;
    mutable QVector<Lookup> lookups;
};

// Installs a translator for the life of the object, so a failed check leaves none behind.
struct Installed
{
    explicit Installed(QTranslator *t) : translator(t) { QCoreApplication::installTranslator(t); }
    ~Installed() { QCoreApplication::removeTranslator(translator); }
    QTranslator *translator;
};

// Saves what the window shows when LUMETRA_TEST_SHOTS names a folder (for a person to look at).
void keepShot(QWidget *w, const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!folder.isEmpty())
        w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Pixels a push button keeps clear beside its text, on each side.
constexpr int ButtonMargin = 3;

// The texts of a window's labels and buttons that do not fit them, as "name: text (need > room)".
QStringList overflowing(QWidget *window)
{
    QStringList faults;
    auto fault = [&faults](QWidget *w, const QString &text, int need, int room) {
        faults << QStringLiteral("%1: \"%2\" (%3 > %4)").arg(w->objectName(), text).arg(need).arg(room);
    };
    // The brush selector shows pictures, not its buttons' texts.
    static const QStringList pictures{"paperPenRadioButton", "ballpointRadioButton", "calameRadioButton",
                                      "paintingbrushRadioButton", "feltRadioButton", "aerobrushRadioButton",
                                      "eraserRadioButton"};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isHidden() || pictures.contains(w->objectName()))
            continue;
        // The 3D tool bar lays its controls out on its own (checked with the tool bar).
        bool inToolBar3D = false;
        for (QWidget *p = w; p && p != window; p = p->parentWidget())
            inToolBar3D |= p->inherits("ToolBar3D");
        if (inToolBar3D)
            continue;
        w->ensurePolished();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->text().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull() || l->movie())
                continue;
            const int m = l->margin();
            const QRect room = l->contentsRect().adjusted(m, m, -m, -m);
            if (l->wordWrap()) {
                const int need =
                    l->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, l->text()).height();
                if (need > room.height())
                    fault(l, l->text(), need, room.height());
                continue;
            }
            for (const QString &line : l->text().split(QLatin1Char('\n'))) {
                const int need = l->fontMetrics().horizontalAdvance(line);
                if (need > room.width())
                    fault(l, line, need, room.width());
            }
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            QString text = b->text();
            text.remove(QLatin1Char('&'));
            if (text.isEmpty())
                continue;
            int need = 0;
            if (qobject_cast<QCheckBox *>(b)
                || (qobject_cast<QRadioButton *>(b) && !qobject_cast<RadioButtonWithoutIndicator *>(b)
                    && b->sizeHint().width() > 0 && b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) > 0)) {
                need = b->sizeHint().width();
            } else {
                // A checked level shows in bold.
                QFont font = b->font();
                if (b->isCheckable())
                    font.setBold(true);
                for (const QString &line : text.split(QLatin1Char('\n')))
                    need = qMax(need, QFontMetrics(font).horizontalAdvance(line));
                if (!b->icon().isNull())
                    need += b->iconSize().width() + 4;
                // A push button's text keeps some of its ground on either side: run up to both
                // edges ("Predefinito" in the brush panel), it reads as cut.
                if (qobject_cast<QPushButton *>(b))
                    need += 2 * ButtonMargin;
            }
            if (need > b->width())
                fault(b, text, need, b->width());
        }
    }
    return faults;
}

} // namespace

using WindowMaker = std::function<QWidget *(QWidget *host, QPushButton *indicator)>;
Q_DECLARE_METATYPE(WindowMaker)
using ShownText = std::function<QString(QWidget *host)>;
Q_DECLARE_METATYPE(ShownText)

class TestWindowTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initCoreResources();
        initStartupImages();
        initMainWindowResources();
        for (const char *language : {"en", "fr", "de", "es", "it", "nl", "zh_CN"}) {
            auto *catalogue = new QTranslator(this);
            QVERIFY2(catalogue->load(QStringLiteral(":/Translations/Translations/linguist_") + QLatin1String(language)), language);
            catalogues.insert(QString::fromLatin1(language), catalogue);
        }
        host.resize(1100, 800);
        indicator = new QPushButton(&host);
        indicator->hide();
        host.show();
    }

    void everyTextOfTheWindowIsTranslated_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QString>("context");
        auto row = [](const char *name, const char *context, WindowMaker make) {
            QTest::newRow(name) << make << QString::fromLatin1(context);
        };
        row("device panel", "KanvoWindow", [](QWidget *h, QPushButton *) { return new KanvoWindow(h, nullptr); });
        row("firmware update", "UpdateFirmWindow", [](QWidget *h, QPushButton *) { return new UpdateFirmWindow(h, nullptr); });
        row("tablet mode", "HIDWindow", [](QWidget *h, QPushButton *) { return new HIDWindow(h); });
        row("device list", "KanvosListWindow", [](QWidget *h, QPushButton *) { return new KanvosListWindow(h, nullptr); });
        row("drawings browser", "StandaloneWindow", [](QWidget *h, QPushButton *) { return new StandaloneWindow(h, nullptr); });
        row("loading files", "FileLoadingWindow", [](QWidget *h, QPushButton *) { return new FileLoadingWindow(h, nullptr); });
        row("deleting files", "FileDeletingWindow", [](QWidget *h, QPushButton *) { return new FileDeletingWindow(h, nullptr); });
        row("magnetic environment", "PerturbationWidget", [](QWidget *h, QPushButton *i) { return new PerturbationWidget(h, i); });
        row("3D tool bar", "ToolBar3D", [](QWidget *h, QPushButton *) { return new ToolBar3D(h); });
        row("about", "AboutWindow", [](QWidget *h, QPushButton *) { return new AboutWindow(h); });
        row("preferences", "PreferencesWindow", [](QWidget *h, QPushButton *) { return new PreferencesWindow(h); });
        row("first launch", "FirstLaunchFunnel", [](QWidget *h, QPushButton *) { return new FirstLaunchFunnel(h, nullptr); });
        row("message box", "Notification", [](QWidget *h, QPushButton *) { return new Notification(h); });
        // Told by the device panel when Connect finds the tablet's port held by another program.
        row("device panel, tablet in use", "KanvoWindow", [](QWidget *h, QPushButton *) {
            return new Notification(NotificationType::Warning, KanvoWindow::connectionFailureText(KanvoConnectionFailure_Busy),
                                    NotificationButton::Ok, h);
        });
        // Told when a lock file that names no running program keeps the tablet's port closed.
        row("device panel, lock file in the way", "KanvoWindow", [](QWidget *h, QPushButton *) {
            return new Notification(
                NotificationType::Warning,
                KanvoWindow::connectionFailureText(KanvoConnectionFailure_LockFile,
                                                   QStringLiteral("/run/lock/LCK..ttyACM0")),
                NotificationButton::Ok, h);
        });
        // Told when the port's open did not come back in time: the lock folder to look in.
        row("device panel, open not back in time", "KanvoWindow", [](QWidget *h, QPushButton *) {
            return new Notification(
                NotificationType::Warning,
                KanvoWindow::connectionFailureText(KanvoConnectionFailure_OpenTimedOut, QStringLiteral("/run/lock")),
                NotificationButton::Ok, h);
        });
        // Told when the drawing is not being autosaved: nothing can be written in the folder
        // (with its cause, or none known, and the copy kept from a crash), or every name is held.
        row("main window, not autosaved", "MainWindow", [](QWidget *h, QPushButton *) {
            return new Notification(
                NotificationType::Warning,
                MainWindow::autosaveOutageText(true, QStringLiteral("/home/u/.local/share/lumetra"),
                                               QString(), true),
                NotificationButton::Ok, h);
        });
        row("main window, every autosave copy held", "MainWindow", [](QWidget *h, QPushButton *) {
            return new Notification(NotificationType::Warning,
                                    MainWindow::autosaveOutageText(false, QString(), QString(), false),
                                    NotificationButton::Ok, h);
        });
        row("application update", "UpdateAppWindow", [](QWidget *h, QPushButton *) { return new UpdateAppWindow(h); });
        row("waiting", "WaitingWindow", [](QWidget *h, QPushButton *) { return new WaitingWindow(QStringLiteral("…"), h); });
        row("splash screen", "SplashScreen", [](QWidget *h, QPushButton *) { return new SplashScreen(h); });
        row("progress bar", "CustomProgressBar", [](QWidget *h, QPushButton *) { return new CustomProgressBar(h); });
        row("GIF export", "GIFCreatorWindow", [](QWidget *h, QPushButton *) { return new GIFCreatorWindow(h); });
        row("video export", "MediaCreatorWindow", [](QWidget *h, QPushButton *) { return new MediaCreatorWindow(h); });
        row("main window", "MainWindow", [](QWidget *, QPushButton *) { return new MainWindow(QString()); });
        row("main window with its update banner", "MainWindow", [](QWidget *, QPushButton *) {
            auto *w = new MainWindow(QString());
            w->displayUpdateNotification();
            return w;
        });
    }

    void everyTextOfTheWindowIsTranslated()
    {
        QFETCH(WindowMaker, make);
        QFETCH(QString, context);
        LookupRecorder recorder;
        for (const char *language : {"fr", "de"}) {
            const Installed catalogue(catalogues.value(QString::fromLatin1(language)));
            const Installed recording(&recorder);
            std::unique_ptr<QWidget> window(make(&host, indicator));
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window->window()));
            keepShot(window.get(), QStringLiteral("%1_%2").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'),
                                                                QLatin1String(language)));
        }

        bool asksInItsOwnContext = false;
        int missing = 0;
        for (const Lookup &l : recorder.lookups) {
            asksInItsOwnContext |= l.context == context.toLatin1();
            QStringList without;
            for (auto c = catalogues.cbegin(); c != catalogues.cend(); ++c) {
                if (c.value()->translate(l.context, l.source, l.disambiguation, l.n).isEmpty())
                    without << c.key();
            }
            if (!without.isEmpty()) {
                ++missing;
                qWarning().noquote() << QStringLiteral("%1 \"%2\" has no entry in: %3")
                                            .arg(QLatin1String(l.context), QString::fromUtf8(l.source), without.join(QLatin1Char(' ')));
            }
        }
        QVERIFY2(asksInItsOwnContext, qPrintable(context));
        QVERIFY2(missing == 0, qPrintable(QStringLiteral("%1 texts without translation, listed above").arg(missing)));
    }

    // Texts that showed in English, in the wrong gender or number, or in a wording that read
    // as something else.
    void shownInTheLanguage_data()
    {
        using Shown = std::function<QString(QWidget *host)>;
        QTest::addColumn<QString>("language");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("expected");
        const Shown copyright = [](QWidget *h) {
            AboutWindow about(h);
            return about.findChild<QLabel *>(QStringLiteral("CopyrightLabel"))->text();
        };
        const Shown caption = [](QWidget *h) {
            FirstLaunchFunnel tutorial(h, nullptr);
            return tutorial.findChild<QLabel *>(QStringLiteral("StartKanvoPage_Caption"))->text();
        };
        const Shown filter = [](QWidget *) { return DocumentFiles::drawingFileFilter(); };
        // The middle level of the smoothing row, then of the speed sensitivity row.
        const Shown levels = [](QWidget *) {
            MainWindow window{QString()};
            BrushPanel *panel = window.getBrushPanel();
            return panel->getSmoothingGroup()->button(-3)->text() + QLatin1Char('|')
                   + panel->getSpeedSensibilityGroup()->button(-3)->text();
        };
        QTest::newRow("copyright de") << "de" << copyright << QString::fromUtf8("\u00a9 2026 Die Lumetra-Entwickler");
        QTest::newRow("copyright zh_CN") << "zh_CN" << copyright << QString::fromUtf8("\u00a9 2026 Lumetra \u5f00\u53d1\u8005");
        QTest::newRow("tutorial caption de") << "de" << caption << "EIN / AUS";
        QTest::newRow("tutorial caption en") << "en" << caption << "ON / OFF";
        QTest::newRow("file filter de") << "de" << filter << "Lumetra-Exportformat (*.lmtr)";
        QTest::newRow("file filter en") << "en" << filter << "Lumetra Export Format (*.lmtr)";
        QTest::newRow("levels fr") << "fr" << levels << "Moyen|Moyenne";
        QTest::newRow("levels es") << "es" << levels << "Medio|Medio";
        QTest::newRow("levels en") << "en" << levels << "Average|Average";
        // After an import of device drawings: the count imported and the count that failed,
        // each followed by words that agree with it ("1 importés" was shown).
        const auto import = [](int count) -> Shown {
            return [count](QWidget *h) {
                FileLoadingWindow loading(h, nullptr);
                QStringList names;
                for (int i = 0; i < count; ++i)
                    names << QStringLiteral("#%1").arg(i + 2);
                loading.setImportedCount(count, 2 * count);
                loading.setCorruptedCount(count);
                loading.setFailedNames(names);
                const auto shown = [&loading](const char *label) {
                    return loading.findChild<QLabel *>(QLatin1String(label))->text();
                };
                return shown("lblNbImportedFiles") + QLatin1Char(' ') + shown("lblOprationSucceeded") + QLatin1Char('|')
                       + shown("lblNbCorruptedFiles") + QLatin1Char(' ') + shown("lblOprationFailed");
            };
        };
        QTest::newRow("import of 1 en") << "en" << import(1) << "1 successfully imported|1 corrupted file #2";
        QTest::newRow("import of 2 en") << "en" << import(2) << "2 successfully imported|2 corrupted files #2, #3";
        QTest::newRow("import of 1 fr") << "fr" << import(1) << QString::fromUtf8("1 importé avec succès|1 fichier corrompu #2");
        QTest::newRow("import of 2 fr") << "fr" << import(2)
                                        << QString::fromUtf8("2 importés avec succès|2 fichiers corrompus #2, #3");
        QTest::newRow("import of 1 es") << "es" << import(1) << QString::fromUtf8("1 importado correctamente|1 archivo dañado #2");
        QTest::newRow("import of 2 es") << "es" << import(2)
                                        << QString::fromUtf8("2 importados correctamente|2 archivos dañados #2, #3");
        QTest::newRow("import of 1 it") << "it" << import(1) << "1 importato correttamente|1 file danneggiato #2";
        QTest::newRow("import of 2 it") << "it" << import(2) << "2 importati correttamente|2 file danneggiati #2, #3";
        QTest::newRow("import of 1 de") << "de" << import(1) << QString::fromUtf8("1 erfolgreich importiert|1 beschädigte Datei #2");
        QTest::newRow("import of 1 nl") << "nl" << import(1) << QString::fromUtf8("1 geïmporteerd|1 beschadigd bestand #2");
        // The device panel's Connect button while the link goes down: a state, not the
        // Disconnect command beside it.
        const Shown disconnecting = [](QWidget *) { return tr_(66); };
        QTest::newRow("disconnecting nl") << "nl" << disconnecting << "Wordt verbroken...";
        // 支持 alone reads as "backing"; 更新版本 as "the update version".
        const Shown support = [](QWidget *) {
            MainWindow window{QString()};
            return window.form()->actionSupport->text();
        };
        QTest::newRow("support menu zh_CN") << "zh_CN" << support << QString::fromUtf8("技术支持...");
        const Shown newerFile = [](QWidget *) {
            return MainWindow::tr("%1 was made by a newer version of Lumetra. Please update Lumetra to open it.")
                .arg(QStringLiteral("a.lmtr"));
        };
        QTest::newRow("newer file zh_CN") << "zh_CN" << newerFile
                                          << QString::fromUtf8("a.lmtr 由较新版本的 Lumetra 创建。请更新 Lumetra 后再打开。");
    }

    void shownInTheLanguage()
    {
        using Shown = std::function<QString(QWidget *host)>;
        QFETCH(QString, language);
        QFETCH(Shown, shown);
        QFETCH(QString, expected);
        const Installed catalogue(catalogues.value(language));
        QCOMPARE(shown(&host), expected);
    }

    // Texts measured clipped on screen or against their widgets ("Geschwindigkeitsempfindlich-
    // keit" in the brush panel, "Verbindung wird hergestellt" on the Connect button, the German
    // welcome text, the Dutch preferences check box, the Spanish "Predeterminado"), or touching
    // both edges of their button (the Italian "Predefinito").
    void textsFitTheirWidgets_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de", "es", "fr", "it", "nl", "zh_CN"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void textsFitTheirWidgets()
    {
        QFETCH(QString, language);
        const QString sheet = qApp->styleSheet();
        // The program's own font, as the start-up sets it.
        qApp->setStyleSheet(QStringLiteral("QWidget {font-family: \"Lato\";}"));
        const Installed catalogue(catalogues.value(language));
        QStringList faults;
        auto check = [&faults](QWidget *window, const QString &name) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window->window()));
            // Layouts follow a changed text once the event loop has run.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            keepShot(window, QStringLiteral("fit_%1").arg(name));
            // One line per window and text, whatever state showed it.
            const QString kind = name.section(QLatin1Char('_'), 0, 0);
            for (const QString &f : overflowing(window))
                faults << kind + QStringLiteral(" / ") + f;
            faults.removeDuplicates();
        };

        {
            std::unique_ptr<MainWindow> window(new MainWindow(QString()));
            Ui_MainWindow *ui = window->form();
            // Every brush, so that every row of settings and every brush name shows once.
            for (QRadioButton *brush : {ui->paperPenRadioButton, ui->ballpointRadioButton, ui->calameRadioButton,
                                        ui->paintingbrushRadioButton, ui->feltRadioButton, ui->aerobrushRadioButton,
                                        ui->eraserRadioButton}) {
                brush->setChecked(true);
                check(window.get(), QStringLiteral("main_%1_%2").arg(brush->objectName().remove(QStringLiteral("RadioButton")), language));
            }
            // The tips' indicators sit on the right of the rows' names.
            BrushPanel *panel = window->getBrushPanel();
            for (QPushButton *tips : {panel->getShowSmoothingFilterTips(), panel->getShowSpeedSensibilityTips()}) {
                for (QLabel *name : ui->BrushParams->findChildren<QLabel *>(QStringLiteral("ParamName"))) {
                    const QRect text = QRect(name->mapTo(ui->BrushParams, QPoint(0, 0)),
                                             QSize(name->fontMetrics().horizontalAdvance(name->text()), name->height()));
                    if (!name->isHidden() && text.intersects(tips->geometry()))
                        faults << QStringLiteral("brush panel / %1 runs under the tips indicator (%2,%3 %4x%5 / %6,%7)")
                                      .arg(name->text()).arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height())
                                      .arg(tips->x()).arg(tips->y());
                }
            }
        }
        {
            KanvoWindow panel(&host, nullptr);
            QPushButton *connect = panel.findChild<QPushButton *>(QStringLiteral("btnConnect"));
            QPushButton *update = panel.findChild<QPushButton *>(QStringLiteral("btnUpdate"));
            // The buttons' run-time states: connect, disconnect, connecting, disconnecting;
            // update, cancel, updated.
            for (int row : {63, 64, 65, 66}) {
                connect->setText(tr_(row));
                update->setText(tr_(row == 63 ? 71 : row == 64 ? 72 : 73));
                check(&panel, QStringLiteral("device_%1_%2").arg(row).arg(language));
            }
        }
        {
            KanvosListWindow list(&host, nullptr);
            QPushButton *connect = list.findChild<QPushButton *>(QStringLiteral("btnConnect"));
            for (int row : {63, 65}) {
                if (connect)
                    connect->setText(tr_(row));
                check(&list, QStringLiteral("devicelist_%1_%2").arg(row).arg(language));
            }
        }
        {
            FirstLaunchFunnel tutorial(&host, nullptr);
            check(&tutorial, QStringLiteral("tutorial_%1").arg(language));
            // The StartKanvo page, with its caption over the animation.
            tutorial.findChild<QPushButton *>(QStringLiteral("WelcomePage_Next"))->click();
            tutorial.findChild<QPushButton *>(QStringLiteral("PrecautionsPage_Next"))->click();
            QTest::qWait(300);
            check(&tutorial, QStringLiteral("tutorial_start_%1").arg(language));
        }
        const QList<std::pair<QString, std::function<QWidget *()>>> windows = {
            {QStringLiteral("preferences"), [this] { return new PreferencesWindow(&host); }},
            {QStringLiteral("video"), [this] { return new MediaCreatorWindow(&host); }},
            {QStringLiteral("gif"), [this] { return new GIFCreatorWindow(&host); }},
            {QStringLiteral("about"), [this] { return new AboutWindow(&host); }},
            {QStringLiteral("firmware"), [this] { return new UpdateFirmWindow(&host, nullptr); }},
            {QStringLiteral("drawings"), [this] { return new StandaloneWindow(&host, nullptr); }},
            {QStringLiteral("loading"), [this] { return new FileLoadingWindow(&host, nullptr); }},
            {QStringLiteral("deleting"), [this] { return new FileDeletingWindow(&host, nullptr); }},
            {QStringLiteral("tablet"), [this] { return new HIDWindow(&host); }},
        };
        for (const auto &w : windows) {
            std::unique_ptr<QWidget> window(w.second());
            check(window.get(), QStringLiteral("%1_%2").arg(w.first, language));
        }
        {
            // The device panel's answers to a failed Connect.
            for (KanvoConnectionFailure cause :
                 {KanvoConnectionFailure_Unavailable, KanvoConnectionFailure_Busy,
                  KanvoConnectionFailure_LockFile, KanvoConnectionFailure_OpenTimedOut}) {
                Notification box(
                    NotificationType::Warning,
                    KanvoWindow::connectionFailureText(cause, cause == KanvoConnectionFailure_OpenTimedOut
                                                                  ? QStringLiteral("/run/lock")
                                                                  : QStringLiteral("/run/lock/LCK..ttyACM0")),
                    NotificationButton::Ok, &host);
                check(&box, QStringLiteral("connectionfailure%1_%2").arg(int(cause)).arg(language));
            }
        }
        {
            // The longest of the autosave outage messages, with a long folder and cause.
            Notification box(NotificationType::Warning,
                             MainWindow::autosaveOutageText(
                                 true, QStringLiteral("/home/someone/.local/share/lumetra/autosave"),
                                 QStringLiteral("No space left on device"), true),
                             NotificationButton::Ok, &host);
            check(&box, QStringLiteral("autosaveoutage_%1").arg(language));
        }
        for (int row : {89, 90, 91, 92, 93, 94}) {
            Tips tip(QString(), tr_(row), &host);
            check(&tip, QStringLiteral("tip%1_%2").arg(row).arg(language));
        }
        // The airbrush cursor's text, painted at 30 points into a 256-pixel texture.
        QImage texture(256, 256, QImage::Format_RGBA8888);
        QFont cursorFont(QStringLiteral("Lato"));
        cursorFont.setPointSize(30);
        const int cursorText = QFontMetrics(cursorFont, &texture).horizontalAdvance(tr_(95));
        if (cursorText > texture.width())
            faults << QStringLiteral("airbrush cursor / \"%1\" (%2 > 256)").arg(tr_(95)).arg(cursorText);

        qApp->setStyleSheet(sheet);
        for (const QString &f : qAsConst(faults))
            qWarning().noquote() << "does not fit:" << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit, listed above").arg(faults.size())));
    }

    void chineseTextsHaveGlyphs()
    {
        // The application's font (Lato) has no Chinese: the Chinese interface is drawn in the
        // system's fallback, and without a CJK font installed every character is an empty box.
        QTranslator *chinese = catalogues.value(QStringLiteral("zh_CN"));
        QStringList texts;
        for (const char *source : {"Stabilizer", "Camera", "Record"})
            texts << chinese->translate("ToolBar3D", source);
        texts << chinese->translate("KanvoWindow", "No update server is configured, so the Kanvo cannot be updated.");
        texts << chinese->translate("KanvoWindow",
                                    "Your Kanvo is being used by another program. Please close that program and try again.");
        texts << chinese->translate(
            "KanvoWindow",
            "Your Kanvo cannot be opened: the lock file %1 belongs to no running program or is "
            "damaged. Remove that file and try again.");
        texts << chinese->translate(
            "KanvoWindow",
            "Your Kanvo cannot be opened: its port did not open in time, probably because of a damaged "
            "lock file in the folder %1. Remove the Kanvo's lock files from that folder (their names "
            "start with LCK..) and try again.");
        texts << chinese->translate(
            "MainWindow", "Your drawing is not being saved automatically: Lumetra cannot write its copy in "
                          "%1 (%2). Save your drawing to keep it. Automatic saving resumes by itself as soon "
                          "as the folder can be written again.");
        for (const QString &text : qAsConst(texts)) {
            QVERIFY(!text.isEmpty());
            QTextLayout layout(text, QFont(QStringLiteral("Lato")));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            int glyphs = 0;
            for (const QGlyphRun &run : layout.glyphRuns()) {
                for (quint32 index : run.glyphIndexes()) {
                    QVERIFY2(index != 0, qPrintable(text + QStringLiteral(" in ") + run.rawFont().familyName()));
                    ++glyphs;
                }
            }
            QVERIFY(glyphs >= text.size() / 2);
        }
    }

private:
    QWidget host;
    QPushButton *indicator = nullptr;
    QMap<QString, QTranslator *> catalogues; // by language
};

LUMETRA_TEST_MAIN(TestWindowTranslations)
#include "tst_windowtranslations.moc"
