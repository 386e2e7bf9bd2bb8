// The side bar of the 3D view: leave the view, camera options, the plane composer (the three
// planes' levels between the camera and the sheet, moved by dragging their tiles), the 3D
// layers list, blur and focus, and recording the pen's 3D track (countdown, replay, video).
// It keeps no record state of its own: it drives and follows the host's track recorder.
// The main window creates it hidden in its left panel and shows it in the 3D view.
#pragma once

#include <QMovie>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QTime>
#include <QWidget>

#include <memory>

class QLabel;
class QMimeData;
class ToolBar3DForm;
class ToolBar3DHost;

class ToolBar3D : public QWidget
{
    Q_OBJECT

public:
    explicit ToolBar3D(QWidget *parent = nullptr);
    ~ToolBar3D() override;

    // Binds the bar to the document: keeps the host, lays out its 3D layers list, hands the
    // recorder the bar's topmost ancestor and follows the recorder's signals. Until then
    // every button that needs the host does nothing.
    void init(ToolBar3DHost *host);
    // Shown (not modal) when a video of an empty drawing is asked.
    void setNotification(QWidget *notification);
    bool isCameraStabilized() const;
    // Rebuilds the plane tiles: entry i is the level (0 to 7) of plane i. Writes neither the
    // renderer nor the drawing.
    void setPlaneValue(qint32 count, qint32 *values);

    ToolBar3DForm *form() const { return ui; }
    QMovie *countdown() const { return movie; }
    QWidget *layersList() const { return layersList3D; }

    // The drag payload of a plane tile.
    static constexpr const char *PlaneLevelMime = "image/x-plane-level";
    // What a press on a tile (or a template) starts its drag with: the tile's picture, its
    // "PlaneLevel" and its "Original". The caller owns the result.
    static QMimeData *tileMimeData(QWidget *tile);

    enum DropResult { DropIgnored, DropMoved, DropExchanged };
    // The drop of a tile payload at a position of the bar, once its source is known to be
    // this bar: a move onto a level slot or an exchange with another placed tile.
    DropResult dropTile(const QPointF &position, const QMimeData *data);

signals:
    void to2D();

public slots:
    void on_recButton_clicked();
    void on_recPlayButton_clicked();
    void on_recMP4Button_clicked();
    void catchBeginOfRecordPosition();
    void catchEndOfRecordPosition();
    void catchBeginOfReplayPosition();
    void catchEndOfReplayPosition();
    void catchResumeOfReplayPosition();
    void catchPauseOfReplayPosition();
    void catchUpdateReplayPosition(int current, int total, QTime &currentTime, QTime &beginTime);
    void on_enable_blur_toggled(bool checked);
    void on_cameraFreeOption_toggled(bool checked);
    void on_focus_plane_1_clicked();
    void on_focus_plane_2_clicked();
    void on_focus_plane_3_clicked();
    void on_recStopButton_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Payload {
        QPixmap pixmap;
        QVariant plane;
        QVariant original;
    };
    static Payload readPayload(const QMimeData *data);
    QWidget *targetAt(const QPointF &position);
    QList<QWidget *> levelSlots() const;
    QLabel *placeTile(QWidget *slot, int plane, const QPixmap &pixmap, const QString &name = QString());
    // Takes every placed tile of the plane out of the slots; the last slot that held one.
    QWidget *takeTiles(int plane, bool deleteNow);

    ToolBar3DForm *ui = nullptr;
    ToolBar3DHost *host = nullptr;
    QWidget *layersList3D = nullptr;
    QWidget *notification = nullptr;
    QPointer<QMovie> movie;
    double countdownWidth = 200.0;
    double countdownHeight = 200.0;
};
