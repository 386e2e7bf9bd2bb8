// What the 3D tool bar reaches beyond itself: the track recorder, the sheet renderer's 3D
// options and plane levels, the drawing's plane levels and emptiness, and the 3D layers list.
// Whoever initialises the bar implements it over a render manager; the application never does,
// so there the bar runs without a host. The bar holds it without owning it (the bar sits below
// the renderer and the main window).
#pragma once

#include <QPointer>
#include <QSize>

class QMovie;
class QWidget;
class Track3DRecorder;

class ToolBar3DHost
{
public:
    virtual ~ToolBar3DHost() = default;

    // The recorder the bar drives and follows; the same object for the host's whole life.
    virtual Track3DRecorder *recorder() = 0;
    // A new 3D layers list, parentless: the bar lays it out and keeps it in step with the
    // document's layers through the host.
    virtual QWidget *createLayersList() = 0;
    // The window whose video export the recorder runs (the bar's topmost ancestor).
    virtual void setMainWindow(QWidget *window) = 0;

    // The renderer's view in pixels, and the countdown shown centred at the origin with half
    // extents in device units; false when the renderer refuses the movie.
    virtual QSize viewSize() const = 0;
    virtual bool startMovie(QPointer<QMovie> movie, double halfWidth, double halfHeight) = 0;

    virtual void setDepthBlur(bool enabled) = 0;
    virtual void setCameraMode(int mode) = 0; // 2 free, 0 fixed
    virtual void setFocusPlane(int plane) = 0; // 0 to 2

    // Plane 0 to 2 at level 0 to 7: the renderer's table first, then the drawing's.
    virtual void setPlaneLevel(int plane, int level) = 0;
    virtual bool isDrawingEmpty() const = 0;
};
