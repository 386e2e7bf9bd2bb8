/*
 * Points HOME and four XDG folder variables at subfolders of one static temporary folder, each
 * made owner-only, and scales test timeouts by an environment factor.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

namespace TestSupport {

QString isolateUserFolders()
{
    // Lives until the process ends; removed by QTemporaryDir's destructor at exit.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/lumetra-home-XXXXXX"));
    const QString root = home.path();
    const char *dirs[][2] = {{"XDG_CONFIG_HOME", "/config"},
                             {"XDG_DATA_HOME", "/data"},
                             {"XDG_CACHE_HOME", "/cache"},
                             {"XDG_RUNTIME_DIR", "/runtime"}};
    qputenv("HOME", root.toLocal8Bit());
    for (const auto &d : dirs) {
        const QString path = root + QLatin1String(d[1]);
        QDir().mkpath(path);
        // Owner-only permissions (0700); the XDG base directory rules require this for
        // XDG_RUNTIME_DIR.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(d[0], path.toLocal8Bit());
    }
    return root;
}

int patience(int milliseconds)
{
    bool ok = false;
    const int factor = qEnvironmentVariableIntValue("LUMETRA_TEST_PATIENCE", &ok);
    // Unset, unparsable, or a factor of 1 or less leaves the wait as given. 5000 with factor 3
    // becomes 15000.
    return ok && factor > 1 ? milliseconds * factor : milliseconds;
}

} // namespace TestSupport
