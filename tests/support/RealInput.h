// Real pointer and keyboard input for tests that depend on what the X server does with it:
// the pointer grab a popup takes, which window a release reaches, the moves that follow.
// Events go through the XTEST extension of the display the application uses, on a connection
// of their own; the application receives them as it would from the user. Tests that use it
// move the one pointer of the display, so they must not run beside other window tests.
#pragma once

#include <QPoint>

struct xcb_connection_t;

namespace TestSupport {

class RealInput
{
public:
    RealInput();
    ~RealInput();
    RealInput(const RealInput &) = delete;
    RealInput &operator=(const RealInput &) = delete;

    // False off X11 or without the XTEST extension; the other calls then do nothing.
    bool isAvailable() const { return available; }

    // Global (screen) coordinates. Each call returns once the server has handled the event;
    // the application still has to receive it (wait for what it should cause).
    void moveTo(QPoint global);
    void press(int button = 1);
    void release(int button = 1);
    void click(QPoint global, int button = 1);
    // Press and release of the key that types keysym (for example 0xff1b, Escape).
    bool tapKey(unsigned keysym);

private:
    void fake(int type, int detail, QPoint at = QPoint());
    unsigned char keycodeOf(unsigned keysym) const;

    xcb_connection_t *connection = nullptr;
    unsigned root = 0;
    bool available = false;
};

} // namespace TestSupport
