/*
 * Each sample reaches newPoint, passes through the Transform made by prepareSerialization, and
 * comes back to newPointTransformed. There, contact 1 begins or extends a stroke on the sheet's
 * current layer, 0 ends it, and any other value extends the current stroke. launchSerialization
 * writes the sheet to the stored path and then clears everything, so prepareSerialization must run
 * again before the next recording. Each dot also gets a grain tile chosen at random but different
 * from the previous dot's.
 */
#include "Converter.h"

#include "core/InterfaceTexts.h"
#include "device/Transform.h"
#include "drawing/BallpointPen.h"
#include "drawing/Brush.h"
#include "drawing/Dot3D.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Pen.h"
#include "drawing/SerializationManager.h"
#include "drawing/Stroke.h"

#include <QDebug>
#include <QPointer>
#include <QRandomGenerator>

using namespace DrawingLib;

namespace {
// The transparent paper.
constexpr qint32 TransparentPaper = 26;
} // namespace

Converter::Converter(QObject *parent) : QObject(parent) {}

Converter::~Converter()
{
    clear();
}

// The transform is disconnected before deletion so no further pen3D signal reaches this converter;
// saved and previousGrain survive, so lastSaveSucceeded still answers after launchSerialization.
void Converter::clear()
{
    path = QString();
    if (transform) {
        transform->disconnect();
        delete transform;
        transform = nullptr;
    }
    delete sheet;
    sheet = nullptr;
    delete fallbackBrush;
    fallbackBrush = nullptr;
    inStroke = false;
}

bool Converter::prepareSerialization(QString lmtrPath, QRect inputMap)
{
    clear();
    // Reset here so that a refused or abandoned conversion reports false.
    saved = false;
    if (inputMap.width() <= 0 || inputMap.height() <= 0) {
        qWarning() << "[Converter] Invalid device zone:" << inputMap;
        return false;
    }
    path = lmtrPath;
    sheet = new DrawingSheet();
    sheet->paper = TransparentPaper;
    // QRect's right() and bottom() are the last column and row, so QRect(0, 0, 100, 50) passes 0,
    // 0, 99, 49.
    transform = new Transform(inputMap.left(), inputMap.top(), inputMap.right(), inputMap.bottom(), -1, -1, 0, 0, 0, 0);
    connect(transform, SIGNAL(pen3D(QVector3D, float, float, QVector3D, char, float)), this,
            SLOT(newPointTransformed(QVector3D, float, float, QVector3D, char, float)));
    return true;
}

void Converter::newPoint(QVector3D penTipPos, QVector3D penTipAngle, char contact, float timestamp)
{
    if (!transform)
        return;
    transform->getPen3D(penTipPos, penTipAngle, contact, timestamp);
}

void Converter::newPointTransformed(QVector3D penTipPos, float phi, float theta, QVector3D, char contact, float timestamp)
{
    if (!sheet)
        return;
    const QVector2D angles(phi, theta);
    if (contact == 1) {
        // The first contact-1 sample after a lift, or after newLayer, opens a new stroke.
        if (!inStroke) {
            begin(penTipPos, angles, timestamp);
            inStroke = true;
        } else {
            move(penTipPos, angles, timestamp);
        }
    } else if (contact == 0) {
        inStroke = false;
    } else {
        move(penTipPos, angles, timestamp);
    }
}

void Converter::begin(const QVector3D &pos, const QVector2D &angles, qreal timestamp)
{
    Layer *layer = sheet->currentLayer;
    if (!layer)
        return;
    Brush *brush = sheet->currentPen ? sheet->currentPen->currentBrush : nullptr;
    // The fallback brush is made once, reused for later strokes and freed by clear().
    if (!brush) {
        qWarning() << "[Converter] brush is null !";
        if (!fallbackBrush)
            fallbackBrush = new BallpointPen_v1(nullptr, nullptr, nullptr, nullptr);
        brush = fallbackBrush;
    }
    layer->addStroke(new Stroke(QPointer<Layer>(layer), brush, false));
    Stroke *stroke = layer->getCurrentStroke();
    stroke->addDot(pos.x(), pos.y(), pos.z(), angles.x(), angles.y(), timestamp, -1);
    stroke->smoothingWindow = 3;
    stroke->dots.last()->texture = randomGrainIndex(stroke->brush);
}

void Converter::move(const QVector3D &pos, const QVector2D &angles, qreal timestamp)
{
    Layer *layer = sheet->currentLayer;
    if (!layer)
        return;
    Stroke *stroke = layer->getCurrentStroke();
    stroke->addDot(pos.x(), pos.y(), pos.z(), angles.x(), angles.y(), timestamp, -1);
    stroke->dots.last()->texture = randomGrainIndex(stroke->brush);
}

// n is the tile count of the current pen's brush atlas, else that of the stroke's brush. The loop
// redraws until the result differs from the previous one: with a 2 by 2 atlas and previous 3, the
// result is 0, 1 or 2. previousGrain starts at -1, so the first draw may be any tile.
qint16 Converter::randomGrainIndex(const Brush *strokeBrush)
{
    const Brush *brush = sheet->currentPen && sheet->currentPen->currentBrush ? sheet->currentPen->currentBrush : strokeBrush;
    const int n = brush ? brush->atlasColumns * brush->atlasRows : 0;
    // A grid of one tile (or a broken one) has no other tile to move to.
    if (n < 2) {
        previousGrain = 0;
        return 0;
    }
    qint16 r;
    do {
        r = qint16(QRandomGenerator::global()->bounded(n));
    } while (r == previousGrain);
    previousGrain = r;
    return r;
}

void Converter::newLayer()
{
    if (!sheet)
        return;
    // The number is bumped and the scan restarted whenever any layer already has the candidate
    // name, so layers using numbers 1 and 2 give a new layer with 3.
    int number = 1;
    QString candidate = tr_(56).arg(number);
    for (int i = 0; i < sheet->layers->size();) {
        const Layer *layer = sheet->layers->at(i);
        if (layer && layer->name == candidate) {
            candidate = tr_(56).arg(++number);
            i = 0;
        } else {
            ++i;
        }
    }
    sheet->newLayer(true, candidate);
    // The next contact-1 sample then starts a stroke on the new layer.
    inStroke = false;
}

bool Converter::launchSerialization()
{
    if (!sheet)
        return false;
    SerializationManager writer;
    saved = writer.serialize(sheet, path, false);
    // The document is cleared whether or not writing succeeded.
    clear();
    return saved;
}
