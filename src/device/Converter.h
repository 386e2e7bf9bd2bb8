// Builds a drawing document from a recording the device made on its memory card, sample by
// sample, and writes it as a drawing file. One converter serves one recording; it owns the
// document and the transform while a conversion runs. GUI thread only.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QVector2D>
#include <QVector3D>

class Transform;
namespace DrawingLib {
class Brush;
class DrawingSheet;
} // namespace DrawingLib

class Converter : public QObject
{
    Q_OBJECT
public:
    explicit Converter(QObject *parent = nullptr);
    ~Converter() override;

    // The document being built; null outside a conversion (for tests).
    DrawingLib::DrawingSheet *document() const { return sheet; }
    // What the last launchSerialization wrote: false when nothing was written.
    bool lastSaveSucceeded() const { return saved; }

public slots:
    // Starts afresh (an unsaved conversion is dropped). inputMap is the device's drawing zone
    // in device units, corners included; a zone without area is refused (false).
    bool prepareSerialization(QString lmtrPath, QRect inputMap);
    // One raw sample: device units, angles in hundredths of a degree.
    void newPoint(QVector3D penTipPos, QVector3D penTipAngle, char contact, float timestamp);
    void newLayer();
    // Writes the document and ends the conversion; true when the file was written.
    bool launchSerialization();
    void newPointTransformed(QVector3D penTipPos, float phi, float theta, QVector3D mom, char contact, float timestamp);

private:
    void begin(const QVector3D &pos, const QVector2D &angles, qreal timestamp);
    void move(const QVector3D &pos, const QVector2D &angles, qreal timestamp);
    qint16 randomGrainIndex(const DrawingLib::Brush *strokeBrush);
    void clear();

    qint16 previousGrain = -1;
    DrawingLib::DrawingSheet *sheet = nullptr;
    Transform *transform = nullptr;
    DrawingLib::Brush *fallbackBrush = nullptr; // made when the document has no current brush
    QString path;
    bool inStroke = false;
    bool saved = false;
};
