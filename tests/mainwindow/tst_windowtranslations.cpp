// Guards against windows that stay English in a translated interface. Each window is built
// and shown under the French and then the German translator while every text it asks the
// translators for is recorded; each of these (context, source) pairs must then be in every
// language's catalogue. A catalogue that files a window's texts under another context name
// than the code asks with, or that has no entries for a window at all, fails here; so does a
// machine without a font for the Chinese interface.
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

#include <QMap>
#include <QMutex>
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

} // namespace

using WindowMaker = std::function<QWidget *(QWidget *host, QPushButton *indicator)>;
Q_DECLARE_METATYPE(WindowMaker)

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
        row("application update", "UpdateAppWindow", [](QWidget *h, QPushButton *) { return new UpdateAppWindow(h); });
        row("waiting", "WaitingWindow", [](QWidget *h, QPushButton *) { return new WaitingWindow(QStringLiteral("…"), h); });
        row("splash screen", "SplashScreen", [](QWidget *h, QPushButton *) { return new SplashScreen(h); });
        row("progress bar", "CustomProgressBar", [](QWidget *h, QPushButton *) { return new CustomProgressBar(h); });
        row("GIF export", "GIFCreatorWindow", [](QWidget *h, QPushButton *) { return new GIFCreatorWindow(h); });
        row("video export", "MediaCreatorWindow", [](QWidget *h, QPushButton *) { return new MediaCreatorWindow(h); });
        row("main window", "MainWindow", [](QWidget *, QPushButton *) { return new MainWindow(QString()); });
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

    void chineseTextsHaveGlyphs()
    {
        // The application's font (Lato) has no Chinese: the Chinese interface is drawn in the
        // system's fallback, and without a CJK font installed every character is an empty box.
        QTranslator *chinese = catalogues.value(QStringLiteral("zh_CN"));
        QStringList texts;
        for (const char *source : {"Stabilizer", "Camera", "Record"})
            texts << chinese->translate("ToolBar3D", source);
        texts << chinese->translate("KanvoWindow", "No update server is configured, so the Kanvo cannot be updated.");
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
