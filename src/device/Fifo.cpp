/*
 * Keeps received bytes in a fixed array, oldest first at buf[0]. The locking push appends a whole
 * chunk at the end, and remove drops bytes from the front by moving the rest down. Both wait up to
 * LockTimeoutMs for the mutex and return false, changing nothing, if they cannot get it.
 */
#include "device/Fifo.h"

#include <cstdio>
#include <cstring>

// The FIFO's messages go to standard output directly, not through the application's logging.
static void fifoMessage(const char *text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

Fifo::Fifo()
{
    std::memset(buf, 0, sizeof buf);
}

bool Fifo::push(const QByteArray &chunk)
{
    if (!mutex.tryLock(LockTimeoutMs)) {
        fifoMessage("[Fifo]Mutex problem");
        return false;
    }
    const int n = chunk.size();
    // With 49990 bytes held, a 10-byte chunk gives 50000 > 49999 and is refused whole.
    if (count + n > MaxHeld) {
        mutex.unlock();
        fifoMessage("[Fifo]FIFO full");
        return false;
    }
    if (n > 0)
        std::memcpy(buf + count, chunk.constData(), size_t(n));
    count += n;
    mutex.unlock();
    return true;
}

bool Fifo::push(uchar byte)
{
    if (count > MaxHeld || count >= Capacity)
        return false;
    buf[count++] = byte;
    return true;
}

bool Fifo::push(const uchar *bytes, int n)
{
    if (n < 0 || count + n > MaxHeld)
        return false;
    if (n > 0)
        std::memcpy(buf + count, bytes, size_t(n));
    count += n;
    return true;
}

bool Fifo::remove(int n)
{
    if (!mutex.tryLock(LockTimeoutMs)) {
        fifoMessage("Mutex problem");
        return false;
    }
    // A negative n drops nothing; an n of count or more empties the buffer.
    if (n < 0)
        n = 0;
    if (count > n) {
        // The kept bytes and their new place can overlap, which memmove allows.
        std::memmove(buf, buf + n, size_t(count - n));
        count -= n;
    } else {
        count = 0;
    }
    mutex.unlock();
    return true;
}
