#include "SaveFiles.h"

#include <QSaveFile>

namespace SaveFiles {

bool commit(QSaveFile &file)
{
    if (file.isOpen() && !file.flush()) {
        // Closed without being put in place: no later commit() can move the short file over the
        // target, and the QSaveFile removes it when it goes. The close tries the rest once more,
        // which matters for the reason given: a write cut short by a disk that filled up midway
        // tells none, the next one gets the system's own.
        file.QFileDevice::close();
        return false;
    }
    return file.commit();
}

} // namespace SaveFiles
