#include "SaveFiles.h"

#include <QSaveFile>

namespace {

// QIODevice keeps the setter of its error text to itself and its subclasses.
struct ErrorText : QIODevice
{
    using QIODevice::setErrorString;
};

} // namespace

namespace SaveFiles {

bool commit(QSaveFile &file)
{
    if (file.isOpen() && !file.flush()) {
        // A write cut short by a disk that filled up midway tells no reason; the next try gets
        // the system's own, which the caller's log line names.
        file.flush();
        const QString reason = file.errorString();
        // Cancelled, the commit removes the temporary file instead of putting it in place,
        // whether the system gave it a name or not.
        file.cancelWriting();
        file.commit();
        (file.*(&ErrorText::setErrorString))(reason);
        return false;
    }
    return file.commit();
}

} // namespace SaveFiles
