// The receive buffer of one transport: a fixed array of received bytes, oldest first.
// Created by the transport, owned (and deleted) by the device's protocol engine.
#pragma once

#include <QByteArray>
#include <QMutex>

class Fifo
{
public:
    static constexpr int Capacity = 50000;
    // The locking push never lets the buffer hold more than this many bytes.
    static constexpr int MaxHeld = Capacity - 1;
    static constexpr int LockTimeoutMs = 2000;

    uchar buf[Capacity];
    int count = 0;
    QMutex mutex;

    Fifo();

    // Appends the whole chunk under the lock, or nothing: a chunk that does not fit is refused whole.
    bool push(const QByteArray &chunk);
    // Unlocked appends (no transport uses them).
    bool push(uchar byte);
    bool push(const uchar *bytes, int n);
    // Drops the first n bytes.
    bool remove(int n);
};
