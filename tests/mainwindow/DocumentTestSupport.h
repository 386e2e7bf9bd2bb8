// Fixtures of the document command tests: dialogs that answer from a script instead of waiting
// for a click, a main window shown on a real OpenGL view, mouse strokes drawn through the
// view's mouse road, and a snapshot of a drawing's layers, strokes and dots to compare.
#pragma once

#include "TestEnvironment.h"

#include "core/UserInfo.h"
#include "drawing/Brush.h"
#include "drawing/Dot3D.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/SerializationManager.h"
#include "drawing/Stroke.h"
#include "gl/LumetraTextureLoader.h"
#include "mainwindow/DocumentDialogs.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowResources.h"
#include "rendering/SheetRenderer.h"
#include "rendering/WindowGL.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVector>
#include <QtTest>

#include <functional>
#include <memory>

class ScriptedDialogs : public DocumentDialogs
{
public:
    QString getOpenFileName(QWidget *, const QString &, const QString &dir, const QString &) override
    {
        openDirs << dir;
        return openNames.isEmpty() ? QString() : openNames.takeFirst();
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &dir, const QString &) override
    {
        saveDirs << dir;
        return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    }
    int ask(QWidget *, int type, const QString &text, int buttons, int) override
    {
        asked << qMakePair(type, text);
        askedButtons << buttons;
        if (whileAsking)
            whileAsking();
        return answers.isEmpty() ? 0 : answers.takeFirst();
    }
    void tell(QWidget *, int type, const QString &text) override { told << qMakePair(type, text); }

    QStringList openNames;   // answers of the open dialog, in order; empty = cancelled
    QStringList saveNames;   // answers of the save dialog
    QList<int> answers;      // answers of the message boxes; none left = closed (0)
    std::function<void()> whileAsking;
    QStringList openDirs;
    QStringList saveDirs;
    QList<QPair<int, QString>> asked;
    QList<int> askedButtons;
    QList<QPair<int, QString>> told;
};

namespace DocumentTest {

// What a drawing holds, in a comparable form: per layer its name, visibility and strokes, per
// stroke its brush kind and dots (x, y, z).
struct Snapshot
{
    struct StrokeData
    {
        qint16 brushKind = -1;
        QVector<QVector3D> dots;
        bool operator==(const StrokeData &o) const { return brushKind == o.brushKind && dots == o.dots; }
    };
    struct LayerData
    {
        QString name;
        bool visible = true;
        QVector<StrokeData> strokes;
        bool operator==(const LayerData &o) const
        {
            return name == o.name && visible == o.visible && strokes == o.strokes;
        }
    };
    QVector<LayerData> layers;
    bool operator==(const Snapshot &o) const { return layers == o.layers; }

    int strokeCount() const
    {
        int n = 0;
        for (const LayerData &l : layers)
            n += l.strokes.size();
        return n;
    }
    int dotCount() const
    {
        int n = 0;
        for (const LayerData &l : layers)
            for (const StrokeData &s : l.strokes)
                n += s.dots.size();
        return n;
    }
};

inline Snapshot snapshot(const DrawingLib::DrawingSheet *sheet)
{
    Snapshot shot;
    for (const QPointer<DrawingLib::Layer> &layer : *sheet->layers) {
        Snapshot::LayerData l;
        if (!layer) {
            shot.layers << l;
            continue;
        }
        l.name = layer->name;
        l.visible = layer->visible;
        for (const DrawingLib::Stroke *stroke : layer->strokes) {
            Snapshot::StrokeData s;
            s.brushKind = stroke->brush ? qint16(stroke->brush->kind) : qint16(-1);
            for (const DrawingLib::Dot3D *dot : stroke->dots)
                s.dots << QVector3D(float(dot->x), float(dot->y), float(dot->z));
            l.strokes << s;
        }
        shot.layers << l;
    }
    return shot;
}

inline Snapshot snapshot(MainWindow *window)
{
    return snapshot(window->getRenderManager()->getDrawingSheet());
}

// A drawing file as the program's reader gives it back; null when it refuses the file.
inline std::unique_ptr<DrawingLib::DrawingSheet> readDrawing(const QString &path)
{
    DrawingLib::SerializationManager reader;
    return std::unique_ptr<DrawingLib::DrawingSheet>(reader.deserialize(path));
}

// A layer's picture read back from its framebuffer, turned as the sheet lies, so that
// sheetPixel finds a sheet position (-1 to 1) in it.
inline QImage layerPicture(MainWindow *window, int layerIndex)
{
    SheetRenderer *view = window->getSheetRenderer();
    const int side = LumetraTextureLoader::instance()->getTextureSize();
    return view->captureLayerPreview(layerIndex, side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .transformed(QTransform().rotate(view->getOrientation() == Qt::Horizontal ? 90 : 0))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

inline QPoint sheetPixel(const QImage &layer, QPointF sheet)
{
    return QPoint(qRound((sheet.x() + 1) * 0.5 * layer.width()), qRound((sheet.y() + 1) * 0.5 * layer.height()));
}

// Grey, as the eye weighs it, of a premultiplied layer pixel laid over white paper.
inline int greyOverWhite(QRgb pixel)
{
    const int paper = 255 - qAlpha(pixel);
    return ((qRed(pixel) + paper) * 11 + (qGreen(pixel) + paper) * 16 + (qBlue(pixel) + paper) * 5) / 32;
}

// The darkest grey within `reach` pixels of a sheet position.
inline int darkestNear(const QImage &layer, QPointF sheet, int reach = 3)
{
    const QPoint c = sheetPixel(layer, sheet);
    int darkest = 255;
    for (int y = c.y() - reach; y <= c.y() + reach; ++y)
        for (int x = c.x() - reach; x <= c.x() + reach; ++x)
            if (layer.rect().contains(x, y))
                darkest = qMin(darkest, greyOverWhite(layer.pixel(x, y)));
    return darkest;
}

// The renderer's picture of the whole sheet, as the next frame takes it; null when none came.
inline QImage sheetScreenshot(MainWindow *window, int timeoutMs = TestSupport::patience(20000))
{
    SheetRenderer *view = window->getSheetRenderer();
    QSignalSpy taken(view, &AbstractRenderer::screenshotTaken);
    view->requestScreenshot(false);
    window->getWindowGL()->update();
    if (taken.isEmpty() && !taken.wait(timeoutMs))
        return QImage();
    return taken.first().at(0).value<QImage>();
}

// One stroke through the drawing view's mouse road: press, moves, release, in sheet coordinates.
inline void mouseStroke(MainWindow *window, QVector2D from, QVector2D to, int steps = 12)
{
    SheetRenderer *renderer = window->getSheetRenderer();
    for (int i = 0; i <= steps; ++i)
        emit renderer->sendMouseEvent(from + (to - from) * (float(i) / steps), true);
    emit renderer->sendMouseEvent(to, false);
}

// A main window on screen with its OpenGL view initialised and the scripted dialogs in place;
// beforeShow runs right after construction, before any event is processed. startupFile is the
// drawing named on the command line.
inline MainWindow *openWindow(ScriptedDialogs **dialogs,
                              const std::function<void(MainWindow *, ScriptedDialogs *)> &beforeShow = {},
                              const QString &startupFile = QString())
{
    initMainWindowResources();
    UserInfo::setEnableMouseDraw(true);
    auto *window = new MainWindow(startupFile);
    auto *scripted = new ScriptedDialogs;
    window->setDocumentDialogs(scripted);
    *dialogs = scripted;
    if (beforeShow)
        beforeShow(window, scripted);
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(0, 0, 640, 500);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("main window not exposed");
    // Building the OpenGL scene in software takes seconds, many more on a busy machine.
    QElapsedTimer waited;
    waited.start();
    while (!window->isGLSceneReady() && waited.elapsed() < TestSupport::patience(60000))
        QTest::qWait(20);
    return window;
}

} // namespace DocumentTest
