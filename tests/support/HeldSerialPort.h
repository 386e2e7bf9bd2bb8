// A serial port held the way another copy of the program holds one: opened through the serial
// library, which takes the port's lock file (honoured by every program using that library,
// root included) and asks for exclusive use of the terminal (which stops other users, though
// not root). Header only: a suite that uses it links Qt5::SerialPort.
#pragma once

#include <QSerialPort>
#include <QString>

class HeldSerialPort
{
public:
    explicit HeldSerialPort(const QString &path) { port.setPortName(path); }

    bool hold() { return port.open(QIODevice::ReadWrite); }
    void release() { port.close(); }
    bool isHeld() const { return port.isOpen(); }

private:
    QSerialPort port;
};
