// Guards the README's simulated-tablet recipe with the real programs: kanvosim started bare
// prints its pseudo-terminal, lumetra started with LUMETRA_EXTRA_SERIAL_PORTS pointing at it
// connects, and the simulator's strokes show on the sheet in the drawing view's window on the
// screen. Catches a program that drops the device's samples (a pen never announced), a
// simulator that is not built or draws nothing, and strokes that reach the drawing but never
// the picture. Reads the screen: runs alone on the display.
#include "core/UserInfo.h"
#include "GlTestContext.h"
#include "TestEnvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

// kanvosim's default drawing, the one the README's bare command plays.
constexpr int kStrokes = 4;
// Both starts and the drawing on software OpenGL, next to other work on two cores, take
// seconds each: one generous deadline for all of it, within CTest's time-out, and every wait
// ends as soon as its event is seen.
constexpr int kDeadlineMs = 200000;

// A child program that is always ended with the test, whatever way the test leaves.
class Program : public QProcess
{
public:
    ~Program() override
    {
        if (state() == QProcess::NotRunning)
            return;
        terminate();
        if (!waitForFinished(TestSupport::patience(10000))) {
            kill();
            waitForFinished(5000);
        }
    }
};

// The drawing view's own window on the screen: the largest child window of the program's
// top-level windows (the view is the only native child). Empty while it is not mapped.
QRect drawingViewOnScreen()
{
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!tree.waitForFinished(TestSupport::patience(10000)))
        return {};
    // "   0x200020 "name": ("lumetra" "lumetra")  870x712+228+65  +525+215"
    static const QRegularExpression line(
        QStringLiteral("^( *)0x[0-9a-fA-F]+ .*\\(\"lumetra\" \"[^\"]*\"\\)\\s+(\\d+)x(\\d+)[+-]-?\\d+[+-]-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)"));
    int topLevelIndent = -1;
    QRect best;
    for (const QByteArray &raw : tree.readAllStandardOutput().split('\n')) {
        const QString text = QString::fromLocal8Bit(raw);
        if (!text.trimmed().startsWith(QLatin1String("0x")))
            continue;
        const int indent = text.indexOf(QLatin1String("0x"));
        if (topLevelIndent < 0 || indent < topLevelIndent)
            topLevelIndent = indent; // the root's children come first
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch() || indent <= topLevelIndent)
            continue;
        const QRect r(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (r.width() * r.height() > best.width() * best.height())
            best = r;
    }
    return best;
}

bool isInk(QRgb p)
{
    return qGray(p) < 215;
}

// The sheet inside the view: the bounding box of its white, drawn in a few pixels so that
// the sheet's antialiased edge is not taken for ink.
QRect paperIn(const QImage &view)
{
    int left = view.width(), top = view.height(), right = -1, bottom = -1;
    for (int y = 0; y < view.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(view.constScanLine(y));
        for (int x = 0; x < view.width(); ++x) {
            if (qRed(row[x]) >= 250 && qGreen(row[x]) >= 250 && qBlue(row[x]) >= 250) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(4, 4, -4, -4);
}

// Separate ink marks along one line of the paper; marks a few pixels apart (a thin
// antialiased stroke's broken edge) count as one.
int marksAlong(const QImage &view, const QRect &paper, int index, Qt::Orientation along)
{
    const int length = along == Qt::Horizontal ? paper.width() : paper.height();
    int marks = 0;
    int gap = 1000;
    for (int i = 0; i < length; ++i) {
        const QRgb p = along == Qt::Horizontal ? view.pixel(paper.left() + i, index) : view.pixel(index, paper.top() + i);
        if (isInk(p)) {
            if (gap > 3)
                ++marks;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return marks;
}

// How the ink lies across the paper's lines, rows or columns. The scripted strokes are the
// same wave side by side: once all are drawn, the lines that meet ink cross all of them but
// at the stroke ends, and all strokes end on the same lines. A stroke whose end is not drawn
// yet, or a blank sheet, does not pass.
struct Lines
{
    int total = 0;                      // lines across the paper
    int inked = 0;                      // lines that meet ink
    int crossing = 0;                   // lines that cross exactly the strokes expected
    int firstInked = -1, lastInked = -1;
    int firstCrossing = -1, lastCrossing = -1;
    bool shows() const
    {
        const int ends = 8; // a stroke's tip, thinner than its body, may fade out a line or two early
        return crossing > 0 && inked >= total / 4 && crossing >= inked * 9 / 10
               && firstCrossing - firstInked <= ends && lastInked - lastCrossing <= ends;
    }
    QString describe() const
    {
        return QStringLiteral("%1 of %2 inked (%3-%4, crossing %5-%6) of %7")
            .arg(crossing).arg(inked).arg(firstInked).arg(lastInked).arg(firstCrossing).arg(lastCrossing).arg(total);
    }
};

struct Crossing
{
    QRect paper;
    int coloured = 0; // paper pixels neither grey ink nor paper: the pen's 3D cursor over the sheet
    Lines rows;
    Lines columns;
    bool shows() const { return coloured == 0 && (rows.shows() || columns.shows()); }
    QString describe() const
    {
        return QStringLiteral("paper %1x%2+%3+%4, %5 coloured pixels; lines crossing %6 strokes: rows %7, columns %8")
            .arg(paper.width()).arg(paper.height()).arg(paper.x()).arg(paper.y()).arg(coloured)
            .arg(kStrokes).arg(rows.describe(), columns.describe());
    }
};

Lines linesAcross(const QImage &view, const QRect &paper, int strokes, Qt::Orientation along)
{
    Lines l;
    const bool horizontal = along == Qt::Horizontal;
    const int first = horizontal ? paper.top() : paper.left();
    const int last = horizontal ? paper.bottom() : paper.right();
    for (int i = first; i <= last; ++i) {
        const int marks = marksAlong(view, paper, i, along);
        ++l.total;
        if (marks > 0) {
            ++l.inked;
            l.firstInked = l.firstInked < 0 ? i : l.firstInked;
            l.lastInked = i;
        }
        if (marks == strokes) {
            ++l.crossing;
            l.firstCrossing = l.firstCrossing < 0 ? i : l.firstCrossing;
            l.lastCrossing = i;
        }
    }
    return l;
}

Crossing crossing(const QImage &view, int strokes)
{
    Crossing c;
    c.paper = paperIn(view);
    // A sheet too small to be the view's paper: the view is not drawn yet.
    if (c.paper.width() < view.width() / 3 || c.paper.height() < view.height() / 3)
        return c;
    for (int y = c.paper.top(); y <= c.paper.bottom(); ++y) {
        for (int x = c.paper.left(); x <= c.paper.right(); ++x) {
            const QColor p = view.pixelColor(x, y);
            c.coloured += qMax(p.red(), qMax(p.green(), p.blue())) - qMin(p.red(), qMin(p.green(), p.blue())) > 40;
        }
    }
    c.rows = linesAcross(view, c.paper, strokes, Qt::Horizontal);
    c.columns = linesAcross(view, c.paper, strokes, Qt::Vertical);
    return c;
}

QByteArray tail(const QByteArray &text, int lines)
{
    const QList<QByteArray> all = text.split('\n');
    return all.mid(qMax(0, all.size() - lines)).join('\n');
}

} // namespace

class TestSimulatorRecipe : public QObject
{
    Q_OBJECT
private slots:
    void simulatorStrokesShowOnTheSheet()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty(),
                 "xwininfo (x11-utils) finds the program's windows on the screen");
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString config = root.path() + QStringLiteral("/config");
        QVERIFY(QDir().mkpath(config + QStringLiteral("/orvo")));
        // A user who has seen the first-start tutorial: it would cover the sheet.
        {
            // The file of this build's channel, by the name this process's own settings have.
            QSettings settings(config + QStringLiteral("/orvo/") + QFileInfo(UserInfo::settingsFileName()).fileName(),
                               QSettings::IniFormat);
            settings.setValue(QStringLiteral("FirstLaunchFunnelv7"), false);
        }
        const QString logPath = config + QStringLiteral("/orvoLogReport.csv");
        auto log = [&logPath] {
            QFile file(logPath);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        // Every wait ends at its event, when a program ends, or at the one deadline: the test
        // then fails by itself and its programs are ended, before CTest would kill it.
        const QDeadlineTimer deadline(kDeadlineMs);
        Program simulator;
        Program lumetra;
        auto running = [&] {
            return simulator.state() == QProcess::Running
                   && (lumetra.program().isEmpty() || lumetra.state() == QProcess::Running);
        };
        auto waitFor = [&](const std::function<bool()> &done) {
            while (!done()) {
                if (!running() || deadline.hasExpired())
                    return done();
                QTest::qWait(100);
            }
            return true;
        };
        auto why = [&] {
            return QByteArray("kanvosim ") + (simulator.state() == QProcess::Running ? "running" : "ended")
                   + ", lumetra " + (lumetra.state() == QProcess::Running ? "running" : "ended") + ", log ends:\n"
                   + tail(log(), 8);
        };

        // The README's first step: the simulator, bare, prints its port.
        simulator.start(QStringLiteral(KANVOSIM_PROGRAM), QStringList());
        QVERIFY2(simulator.waitForStarted(TestSupport::patience(30000)), qPrintable(simulator.errorString()));
        QVERIFY2(waitFor([&] { return simulator.canReadLine(); }), simulator.readAllStandardError().constData());
        const QString port = QString::fromLocal8Bit(simulator.readLine()).trimmed();
        QVERIFY2(port.startsWith(QLatin1String("/dev/")), qPrintable(port));

        // Then the program, pointed at it, in a home of its own.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), root.path() + QStringLiteral("/cache"));
        env.insert(QStringLiteral("LUMETRA_EXTRA_SERIAL_PORTS"), port);
        // As the README says for software OpenGL: its anisotropic filtering costs seconds a stroke.
        if (!env.contains(QStringLiteral("MESA_EXTENSION_OVERRIDE")))
            env.insert(QStringLiteral("MESA_EXTENSION_OVERRIDE"), QLatin1String(TestSupport::NoAnisotropyExtensions));
        lumetra.setProcessEnvironment(env);
        lumetra.setProcessChannelMode(QProcess::MergedChannels);
        lumetra.setStandardOutputFile(root.path() + QStringLiteral("/lumetra.out"));
        lumetra.start(QStringLiteral(LUMETRA_PROGRAM), QStringList());
        QVERIFY2(lumetra.waitForStarted(TestSupport::patience(30000)), qPrintable(lumetra.errorString()));

        QVERIFY2(waitFor([&] { return log().contains("[Kanvo] Kanvo: Kanvo Sim is connected"); }), why().constData());
        // The simulator takes the pen away after each stroke's lift and once more when its drawing
        // is over: all strokes have reached the program (the view draws them a little later).
        QVERIFY2(waitFor([&] { return log().count("<- [PEN OUT]") >= kStrokes + 1; }), why().constData());

        // What the screen shows in the drawing view's window: the strokes side by side on the paper.
        QRect viewRect;
        QVERIFY2(waitFor([&] { return !(viewRect = drawingViewOnScreen()).isEmpty(); }),
                 "the drawing view's window is not on the screen");
        QScreen *screen = QGuiApplication::primaryScreen();
        QImage view;
        Crossing seen;
        // The view draws the strokes' samples over the following frames and takes the pen's
        // cursor away: look until all strokes show whole and nothing else is on the sheet.
        const bool shown = waitFor([&] {
            view = screen->grabWindow(0, viewRect.x(), viewRect.y(), viewRect.width(), viewRect.height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
            seen = crossing(view, kStrokes);
            return seen.shows();
        });
        // Kept beside the test, to be looked at after a run.
        const QString keep = QDir::current().absoluteFilePath(QStringLiteral("simulatorrecipe-view.png"));
        view.save(keep);
        qInfo().noquote() << seen.describe() << "- view" << viewRect << "saved as" << keep;
        QVERIFY2(shown, qPrintable(seen.describe() + QLatin1Char('\n') + QString::fromLocal8Bit(why())));
    }
};

LUMETRA_TEST_MAIN(TestSimulatorRecipe)
#include "tst_simulatorrecipe.moc"
