/*
 * Fake pointer and key input sent through the XTEST extension on an XCB connection of its own: the
 * constructor opens it to the display named in the environment, finds the screen's root window and
 * checks that XTEST answers. Every event goes through fake(), which waits for a round trip before
 * returning; a key tap first looks up a keycode for the keysym in the server's keyboard mapping.
 */
#include "RealInput.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

namespace TestSupport {

RealInput::RealInput()
{
    // Any other platform leaves available false, so every call does nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    int screenNumber = 0;
    // A null display name means the display in the environment; screenNumber receives its default
    // screen, whose root window the events are sent to.
    connection = xcb_connect(nullptr, &screenNumber);
    if (!connection || xcb_connection_has_error(connection))
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps the roots iterator to that screen; too few screens leave it empty and input
    // unavailable.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return;
    root = it.data->root;
    xcb_test_get_version_reply_t *version =
        xcb_test_get_version_reply(connection, xcb_test_get_version(connection, 2, 2), nullptr);
    available = version != nullptr;
    std::free(version);
}

RealInput::~RealInput()
{
    if (connection)
        xcb_disconnect(connection);
}

void RealInput::fake(int type, int detail, QPoint at)
{
    if (!available)
        return;
    // For motion, detail 0 means an absolute move to the point in root coordinates; coordinates
    // are cut to 16 bits.
    xcb_test_fake_input(connection, uint8_t(type), uint8_t(detail), XCB_CURRENT_TIME, root, int16_t(at.x()),
                        int16_t(at.y()), 0);
    // A round trip: the server has handled the fake event when the answer comes.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void RealInput::moveTo(QPoint global)
{
    fake(XCB_MOTION_NOTIFY, 0, global);
}

void RealInput::press(int button)
{
    fake(XCB_BUTTON_PRESS, button);
}

void RealInput::release(int button)
{
    fake(XCB_BUTTON_RELEASE, button);
}

void RealInput::click(QPoint global, int button)
{
    // Moving first makes the press happen at global.
    moveTo(global);
    press(button);
    release(button);
}

unsigned char RealInput::keycodeOf(unsigned keysym) const
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    // Covers every keycode from min to max, for example 8 to 255 gives count 248.
    const int count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t *map = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, xcb_keycode_t(first), uint8_t(count)), nullptr);
    if (!map)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
    const int perCode = map->keysyms_per_keycode;
    unsigned char found = 0;
    // The table holds perCode keysyms per keycode; the first keycode with keysym in any column
    // wins, for example a match at syms[16 * perCode + 0] with first 8 gives keycode 24, and 0 is
    // left when nothing matches.
    for (int code = 0; code < count && !found; ++code)
        for (int i = 0; i < perCode; ++i)
            if (syms[code * perCode + i] == keysym) {
                found = (unsigned char)(first + code);
                break;
            }
    std::free(map);
    return found;
}

bool RealInput::tapKey(unsigned keysym)
{
    if (!available)
        return false;
    const unsigned char code = keycodeOf(keysym);
    // 0 is keycodeOf's answer for no match, so no key event is sent.
    if (!code)
        return false;
    fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_RELEASE, code);
    return true;
}

} // namespace TestSupport
