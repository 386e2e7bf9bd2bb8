/*
 * Decides whether the small dialogs get a drop shadow or a window mask. windowSystemComposites()
 * settles the question once per process, unless tests have forced an answer: it looks up an X11
 * selection on xcb and answers true elsewhere. applyShadow() then either attaches the shadow
 * effect or installs a FrameMask that recuts the window each time the frame moves, resizes, is
 * shown or changes parent.
 */
#include "DialogLook.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QRegion>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace {

// -1 means no forced answer; 1 or 0 is the answer setCompositingForTests() gave.
int forced = -1;

bool askX11()
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        // With no reachable display, the answer is taken as true.
        return true;
    }
    // Screen 0 gives "_NET_WM_CM_S0".
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    // Only-if-exists is set to 1, so an atom that nobody has interned comes back as XCB_ATOM_NONE
    // and counts as not compositing.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.c_str()), nullptr);
    bool composites = false;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t *owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        composites = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    std::free(atom);
    xcb_disconnect(connection);
    return composites;
}

// Keeps the frame's window cut to the frame's rectangle as either moves or changes size.
class FrameMask : public QObject
{
public:
    explicit FrameMask(QWidget *frame) : QObject(frame), frame(frame) { apply(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == frame && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show
                                 || type == QEvent::ParentChange))
            apply();
        return QObject::eventFilter(watched, event);
    }

    void apply()
    {
        QWidget *window = frame->window();
        if (window == frame)
            return;
        // A frame at (50, 50) sized 410 x 70 leaves only that rectangle of its window visible.
        window->setMask(QRegion(QRect(frame->mapTo(window, QPoint(0, 0)), frame->size())));
    }

private:
    QWidget *frame;
};

} // namespace

bool DialogLook::windowSystemComposites()
{
    if (forced != -1)
        return forced == 1;
    // The static keeps the first unforced answer; calls made after forced returns to -1 reuse it
    // instead of asking again.
    static const bool composites =
        QGuiApplication::platformName() == QLatin1String("xcb") ? askX11() : true;
    return composites;
}

void DialogLook::setCompositingForTests(int composites)
{
    forced = composites;
}

QGraphicsDropShadowEffect *DialogLook::applyShadow(QWidget *owner, QWidget *frame)
{
    if (!windowSystemComposites()) {
        frame->installEventFilter(new FrameMask(frame));
        return nullptr;
    }
    auto *shadow = new QGraphicsDropShadowEffect(owner);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    shadow->setColor(QColor(0, 0, 0, 102));
    frame->setGraphicsEffect(shadow);
    return shadow;
}
