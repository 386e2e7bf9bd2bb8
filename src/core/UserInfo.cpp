/*
 * Keeps the user's preferences in one INI file per release channel and mirrors them in a singleton
 * that is built lazily and never deleted. The constructor reads each key once, with a default for
 * keys the file lacks. Static getters then return members, and most setters update the member and
 * write the key through write(), so the members and the file hold the same values. Palettes
 * (palette 0 is the 3 by 7 colour grid), per-brush settings, recent files and colour history are
 * kept as structures and written key by key. The file is flushed at aboutToQuit and by a post
 * routine, and setLastExitStatus also flushes it at once.
 */
#include "UserInfo.h"

#include "core/AppInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>

#include <cstdio>
#include <type_traits>

#ifndef LUMETRA_HELP_CENTER_BASE_URL
// Fallback when the build defines no help centre address. isHelpCenterConfigured then answers
// false, and getHelpCenterUrl returns the path alone, without a host.
#define LUMETRA_HELP_CENTER_BASE_URL ""
#endif

namespace {

// The grid is 3 lines of 7 colours, 21 in all, stored row by row. A cell's index is line * 7 +
// column, so cell (2, 6) is index 20.
constexpr int kGridLines = 3;
constexpr int kGridColumns = 7;
// The recent file list always holds exactly this many entries. Missing entries are padded with
// empty strings, and keys Recent_0 to Recent_9 are read and written as a block.
constexpr int kRecentFileCount = 10;
// Limits of the general palette facility; the grid (21 colours) must fit in one palette.
constexpr int kMaxPaletteCount = 16;
constexpr int kMaxPaletteSize = 64;
// Initial pencil grade and eraser hardness, the brush classes' own starting values.
constexpr qint16 kInitialPencilHardness = 2;
constexpr qint16 kInitialEraserHardness = 0;

// Loading order of the brush kinds; kept because resetPalettes hands out slots in this order.
const int kBrushKinds[] = {3, 4, 2, 1, 5, 6, 7};

// Per-cell fallback for a grid key the file lacks, and the source of defaultGrid, whose colours
// resetPalettes restores. Black appears twice, at (0, 0) and (2, 6); the grid allows duplicate
// colours.
const QColor kGridDefaults[kGridLines][kGridColumns] = {
    {{0, 0, 0},
     {53, 53, 53},
     {80, 80, 80},
     {133, 133, 133},
     {164, 164, 164},
     {212, 212, 212},
     {255, 255, 255}},
    {{255, 83, 83},
     {255, 129, 55},
     {234, 224, 94},
     {184, 233, 134},
     {80, 227, 194},
     {74, 144, 226},
     {178, 113, 187}},
    {{62, 89, 108}, {230, 217, 165}, {62, 123, 144}, {196, 65, 37}, {68, 45, 87}, {138, 134, 122}, {0, 0, 0}},
};

// Grid slot for a brush kind that has no stored slot. Kinds 1 to 6 get the slot resetPalettes also
// assigns them; for example, kind 3 reads slotByKind[2] = 0. Any other kind, 7 included, gets slot
// 0 here, while resetPalettes gives kind 7 slot 6.
int defaultSlot(int kind)
{
    static const int slotByKind[6] = {3, 2, 0, 1, 4, 5};
    return kind >= 1 && kind <= 6 ? slotByKind[kind - 1] : 0;
}

// Default size for a brush kind that has no stored size. Kind 1 gives 1.25 and kind 4 gives 0.3;
// kind 7 and any other kind outside 1 to 6 give 0.5.
double defaultSize(int kind)
{
    static const double sizes[6] = {1.25, 3.0, 0.4, 0.3, 6.0, 5.0};
    return kind >= 1 && kind <= 6 ? sizes[kind - 1] : 0.5;
}

// Per-brush key. For example, kind 3 with suffix "_size" gives "brush_3_size".
QString brushKey(int kind, const char *suffix)
{
    return QStringLiteral("brush_") + QString::number(kind) + QLatin1String(suffix);
}

// For example, (1, 4) gives "Colors/1_4". The slash puts the key in the Colors group of the INI
// file.
QString gridKey(int line, int column)
{
    return QStringLiteral("Colors/%1_%2").arg(line).arg(column);
}

// For example, (2, 5) gives "Palette_2/Color_5", inside the group of palette 2.
QString paletteColorKey(int palette, int index)
{
    return QStringLiteral("Palette_%1/Color_%2").arg(palette).arg(index);
}

// For example, palette 2 gives "Palette_2Size". There is no slash, so the key sits at the top
// level and not inside the Palette_2 group.
QString paletteSizeKey(int palette)
{
    return QStringLiteral("Palette_%1Size").arg(palette);
}

// 16-bit values go to the file as the unsigned form of their sign extension (-1 -> 4294967295).
QVariant from16(qint16 value)
{
    return QVariant(quint32(qint32(value)));
}

qint16 to16(const QVariant &value)
{
    // Reverses from16: 4294967295 gives 65535 from quint16, and qint16 of that is -1. A missing
    // key with the default 0 stays 0.
    return qint16(quint16(value.toUInt()));
}

// Where (line, column) sits in the grid palette, or -1. Line and column are checked on
// their own: (0, 7) must not silently reach (1, 0).
int gridIndex(int line, int column, int gridSize)
{
    const int index = line * kGridColumns + column;
    // The index is used only after both coordinates pass. index < gridSize also refuses a cell
    // beyond the end of a grid shorter than 21 colours.
    if (line >= 0 && line < kGridLines && column >= 0 && column < kGridColumns && index < gridSize)
        return index;
    return -1;
}

ColorPalette defaultGrid()
{
    // Appends row by row, in the same order gridIndex assumes, so cell (line, column) lands at
    // line * 7 + column.
    ColorPalette grid;
    for (int line = 0; line < kGridLines; ++line)
        for (int column = 0; column < kGridColumns; ++column)
            grid.append(kGridDefaults[line][column]);
    return grid;
}

// Changes that the event loop has not flushed yet would be lost at exit.
void syncAtExit()
{
    // Registered as a post routine, so it takes no arguments and goes through the static sync.
    UserInfo::sync();
}

// Lets sync() tell whether the singleton exists. Without this flag, a sync reached before anything
// has used UserInfo would build the whole object, and read every key, only to flush a file with no
// changes.
bool g_constructed = false;

} // namespace

UserInfo *UserInfo::instance()
{
    // Built on the first call and never deleted, so the aboutToQuit lambda and the post routine
    // can still reach m_settings at exit. Initialisation of the local static happens only once,
    // even when the first calls come from several threads.
    static UserInfo *store = new UserInfo();
    return store;
}

// Matches by substring, in the order stable, beta, dev. A channel "beta-dev" gets the beta name
// because beta is tested first; a channel matching none of them gives an empty string.
QString UserInfo::appNameForChannel(const QString &channel)
{
    if (channel.contains(QLatin1String("stable")))
        return QStringLiteral("Lumetra");
    if (channel.contains(QLatin1String("beta")))
        return QStringLiteral("LumetraBeta");
    if (channel.contains(QLatin1String("dev")))
        return QStringLiteral("LumetraDev");
    return QString();
}

UserInfo::UserInfo()
    : QObject(nullptr), m_maxPaletteCount(kMaxPaletteCount), m_maxPaletteSize(kMaxPaletteSize),
      m_pencilHardness(kInitialPencilHardness), m_eraserHardness(kInitialEraserHardness)
{
    const QString channel = AppInfo::getStatus();
    QString appName = appNameForChannel(channel);
    if (appName.isEmpty()) {
        qWarning() << "Unknown app version info: " << channel.toLocal8Bit().constData();
        // Every accessor needs a file; a build with an unknown channel keeps its own one
        // rather than sharing the stable channel's settings.
        appName = QStringLiteral("LumetraUnknown");
    }
    // User-scope INI file under a fixed organisation name. The application name differs per
    // channel, so each channel reads and writes a file of its own.
    m_settings = new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("orvo"), appName);
    // A single default palette, the built-in grid, which resetPalettes copies back.
    m_defaultPalettes.append(defaultGrid());
    // Set as soon as m_settings exists, so the sync hooks registered next can flush from then on.
    g_constructed = true;
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [] { UserInfo::sync(); });
    // Post routines run while QCoreApplication is being destroyed, so this also flushes on exits
    // that skip aboutToQuit.
    qAddPostRoutine(syncAtExit);

    qInfo() << "[System] User info path: " << m_settings->fileName();
    QSettings &s = *m_settings;

    // The three first-launch flags default to true, so a fresh file counts as a first launch. Each
    // key name carries a suffix, and a key name that older files lack reads as true again.
    m_firstLaunchFunnel = s.value(QStringLiteral("FirstLaunchFunnelv7"), true).toBool();
    m_firstLaunchFunnelIOS = s.value(QStringLiteral("FirstLaunchFunneliOSv2"), true).toBool();
    m_firstLaunchFunnelAndroid = s.value(QStringLiteral("FirstLaunchFunnelAndroidv1"), true).toBool();

    // The default of 1 is the value markCleanExit writes, so a file without the key reads as a
    // clean previous exit.
    m_lastExitStatus = s.value(QStringLiteral("lastExitStatus"), 1).toInt();
    m_appPlatform = s.value(QStringLiteral("lumetraPlateform"), QStringLiteral("desktop")).toString();
    // The current channel, version, architecture and OS name are used only when the key is absent.
    // Once a value is stored, it wins on later runs even if the build or the system has changed,
    // until a setter replaces it.
    m_appStatus = s.value(QStringLiteral("lumetraStatus"), channel).toString();
    m_appVersion = s.value(QStringLiteral("lumetraVersion"), QCoreApplication::applicationVersion()).toString();
    m_kanvoSerialNumber = s.value(QStringLiteral("kanvoSerialNumber"), QStringLiteral("unknown")).toString();
    m_kanvoFirmwareVersion = s.value(QStringLiteral("kanvoFirmwareVersion"), QStringLiteral("unknown")).toString();
    m_architecture = s.value(QStringLiteral("architecture"), QSysInfo::currentCpuArchitecture()).toString();
    m_gpuModel = s.value(QStringLiteral("gpumodel"), QStringLiteral("unknown")).toString();
    m_openGLVersion = s.value(QStringLiteral("openglversion"), QStringLiteral("unknown")).toString();
    m_os = s.value(QStringLiteral("os"), QSysInfo::prettyProductName()).toString();

    m_appLocalized = s.value(QStringLiteral("IsAppLocalized"), false).toBool();
    m_localization = s.value(QStringLiteral("Localization"), QStringLiteral("en")).toString();

    // The tutorial opens once: the file says "seen" from the first run on, the member keeps
    // true for this run.
    if (m_firstLaunchFunnel)
        s.setValue(QStringLiteral("FirstLaunchFunnelv7"), false);

    for (int kind : kBrushKinds)
        loadBrush(kind);

    ColorPalette grid;
    for (int line = 0; line < kGridLines; ++line)
        for (int column = 0; column < kGridColumns; ++column)
            grid.append(s.value(gridKey(line, column), kGridDefaults[line][column]).value<QColor>());
    // The grid becomes palette 0, the position getColorFromGrid and setColorToGrid rely on.
    m_palettes.clear();
    m_palettes.append(grid);

    // Always ten reads. An absent key gives an empty string, which keeps the list at its fixed
    // length.
    for (int i = 0; i < kRecentFileCount; ++i)
        m_recentFiles.append(
            s.value(QStringLiteral("Paths/Recent_") + QString::number(i), QString()).toString());

    // Save and load paths default to the documents folder until the user picks another one.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    m_kanvoName = s.value(QStringLiteral("Kanvo/Name"), QStringLiteral("UNKNOWN")).toString();
    m_savePath = s.value(QStringLiteral("SavePath"), documents).toString();
    m_loadPath = s.value(QStringLiteral("LoadPath"), documents).toString();

    m_generateUndoOnLoad = s.value(QStringLiteral("GenerateUndoOnLoad"), false).toBool();
    m_show3DPen = s.value(QStringLiteral("Show3DPen"), true).toBool();
    m_enableMouseDraw = s.value(QStringLiteral("EnableMouseDraw"), true).toBool();
    m_enableTempSave = s.value(QStringLiteral("EnableTempSave"), true).toBool();
    m_perturbationWidgetEnabled = s.value(QStringLiteral("isPerturbationWidgetEnabled"), true).toBool();

    m_mediaExportParametersState = s.value(QStringLiteral("MediaExportParametersState"), false).toBool();
    m_mediaExportName = s.value(QStringLiteral("MediaExportName"), QStringLiteral("undefined")).toString();
    m_mediaExportFormat = s.value(QStringLiteral("MediaExportFormat"), 0).toInt();
    m_mediaExportResolution = s.value(QStringLiteral("MediaExportResolution"), 0).toInt();
    m_mediaExportTime = s.value(QStringLiteral("MediaExportTime"), 0).toInt();
    m_replayAdditionalTime = s.value(QStringLiteral("ReplayAdditionalTime"), 2).toInt();
    m_replayFPS = s.value(QStringLiteral("ReplayFPS"), 24).toInt();
    m_gifExportParametersState = s.value(QStringLiteral("GIFExportParametersState"), false).toBool();
    m_gifExportName = s.value(QStringLiteral("GIFExportName"), QStringLiteral("undefined")).toString();
    m_gifExportResolution = s.value(QStringLiteral("GIFExportResolution"), 0).toInt();

    m_needToShowAirbrushTips = s.value(QStringLiteral("NeedToShowAirbrushTips"), true).toBool();
    m_needToShowEraserTips = s.value(QStringLiteral("NeedToShowEraserTips"), true).toBool();
    m_needToShowColorsTips = s.value(QStringLiteral("NeedToShowColorsTips"), true).toBool();
    m_needToShowSpeedSensibilityTips =
        s.value(QStringLiteral("NeedToShowSpeedSensibilityTips"), true).toBool();
    m_needToShowSmoothingFilterTips = s.value(QStringLiteral("NeedToShowSmoothingFilterTips"), true).toBool();
    m_needToShowLayersTips = s.value(QStringLiteral("NeedToShowLayersTips"), true).toBool();
    m_hidWindowVisible = s.value(QStringLiteral("isHIDWindowVisibleV2"), true).toBool();
    m_perturbationAutopopupDisabled =
        s.value(QStringLiteral("isPerturbationAutopopupDisabledV2"), false).toBool();

    // Never reads past m_colorHistoryMax entries, whatever size the file claims. An entry missing
    // below that size reads as "#000000".
    const int historySize = qMin(s.value(QStringLiteral("ColorHistorySize"), 0).toInt(), m_colorHistoryMax);
    for (int i = 0; i < historySize; ++i)
        m_colorHistory.append(
            s.value(QStringLiteral("ColorHistory_") + QString::number(i), QStringLiteral("#000000"))
                .toString());

    m_userEmailAddress = s.value(QStringLiteral("UserEmailAddress"), QString()).toString();
    m_deviceId = s.value(QStringLiteral("idLumetra"), QString()).toString();
}

// Reads five keys for one brush kind, each with its own default, and fills every per-kind map.
// Only kinds loaded here are known to setBrushColorSlot.
void UserInfo::loadBrush(int kind)
{
    QSettings &s = *m_settings;
    BrushColorSlot slot;
    slot.paletteIndex = s.value(brushKey(kind, "_paletteIdx"), 0).toInt();
    slot.slotIndex = s.value(brushKey(kind, "_slotIdx"), defaultSlot(kind)).toInt();
    m_brushColorSlots.insert(kind, slot);
    m_brushSmoothingLevels.insert(kind, s.value(brushKey(kind, "_smoothingLevel"), 1).toUInt());
    // Stored through from16, so it is read back through to16 to recover negative rates.
    m_brushSensitivityRates.insert(kind, to16(s.value(brushKey(kind, "_sensitivityRate"), 0)));
    m_brushSizes.insert(kind, s.value(brushKey(kind, "_size"), defaultSize(kind)).toDouble());
}

// Only updates QSettings in memory. The file on disk changes when QSettings flushes on its own or
// when sync() runs.
void UserInfo::write(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
}

// Builds the singleton if nothing has used it yet.
QString UserInfo::settingsFileName()
{
    return instance()->m_settings->fileName();
}

// Does nothing until the constructor has run.
void UserInfo::sync()
{
    if (g_constructed)
        instance()->m_settings->sync();
}

// ---- exit status and report information ----

int UserInfo::getLastExitStatus()
{
    return instance()->m_lastExitStatus;
}

void UserInfo::setLastExitStatus(int status)
{
    UserInfo *u = instance();
    u->m_lastExitStatus = status;
    u->write(QStringLiteral("lastExitStatus"), status);
    // Flushed at once so the status is on disk even if the program later dies without reaching the
    // exit hooks.
    u->m_settings->sync();
}

void markCleanExit()
{
    // Writes the same value the constructor assumes for a missing key.
    UserInfo::setLastExitStatus(1);
}


// Plain settings: a getter of the member and a setter that stores it and writes its key.
#define LUMETRA_SETTING(Type, Getter, Setter, member, key)                                                   \
    Type UserInfo::Getter()                                                                                  \
    {                                                                                                        \
        return instance()->member;                                                                           \
    }                                                                                                        \
    void UserInfo::Setter(std::conditional_t<std::is_same<Type, QString>::value, const QString &, Type> v)   \
    {                                                                                                        \
        UserInfo *u = instance();                                                                            \
        u->member = v;                                                                                       \
        u->write(QStringLiteral(key), v);                                                                    \
    }

// The report values, sent with error reports.
LUMETRA_SETTING(QString, getAppPlatform, setAppPlatform, m_appPlatform, "lumetraPlateform")
LUMETRA_SETTING(QString, getAppStatus, setAppStatus, m_appStatus, "lumetraStatus")
LUMETRA_SETTING(QString, getAppVersion, setAppVersion, m_appVersion, "lumetraVersion")
LUMETRA_SETTING(QString, getKanvoSerialNumber, setKanvoSerialNumber, m_kanvoSerialNumber, "kanvoSerialNumber")
LUMETRA_SETTING(QString, getKanvoFirmwareVersion, setKanvoFirmwareVersion, m_kanvoFirmwareVersion,
                "kanvoFirmwareVersion")
LUMETRA_SETTING(QString, getArchitecture, setArchitecture, m_architecture, "architecture")
LUMETRA_SETTING(QString, getGpuModel, setGpuModel, m_gpuModel, "gpumodel")
LUMETRA_SETTING(QString, getOpenGLVersion, setOpenGLVersion, m_openGLVersion, "openglversion")
LUMETRA_SETTING(QString, getOS, setOS, m_os, "os")

LUMETRA_SETTING(QString, getDeviceId, setDeviceId, m_deviceId, "idLumetra")
LUMETRA_SETTING(QString, getUserEmailAddress, setUserEmailAddress, m_userEmailAddress, "UserEmailAddress")

LUMETRA_SETTING(bool, isAppLocalized, setAppLocalized, m_appLocalized, "IsAppLocalized")
LUMETRA_SETTING(bool, getGenerateUndoOnLoad, setGenerateUndoOnLoad, m_generateUndoOnLoad,
                "GenerateUndoOnLoad")
LUMETRA_SETTING(bool, getShow3DPen, setShow3DPen, m_show3DPen, "Show3DPen")
LUMETRA_SETTING(bool, getEnableMouseDraw, setEnableMouseDraw, m_enableMouseDraw, "EnableMouseDraw")
LUMETRA_SETTING(bool, getEnableTempSave, setEnableTempSave, m_enableTempSave, "EnableTempSave")
LUMETRA_SETTING(bool, isPerturbationWidgetEnabled, setPerturbationWidgetEnabled, m_perturbationWidgetEnabled,
                "isPerturbationWidgetEnabled")
LUMETRA_SETTING(bool, isPerturbationAutopopupDisabled, setPerturbationAutopopupDisabled,
                m_perturbationAutopopupDisabled, "isPerturbationAutopopupDisabledV2")
LUMETRA_SETTING(bool, isHIDWindowVisible, setHIDWindowVisible, m_hidWindowVisible, "isHIDWindowVisibleV2")
LUMETRA_SETTING(bool, needToShowAirbrushTips, setNeedToShowAirbrushTips, m_needToShowAirbrushTips,
                "NeedToShowAirbrushTips")
LUMETRA_SETTING(bool, needToShowEraserTips, setNeedToShowEraserTips, m_needToShowEraserTips,
                "NeedToShowEraserTips")
LUMETRA_SETTING(bool, needToShowColorsTips, setNeedToShowColorsTips, m_needToShowColorsTips,
                "NeedToShowColorsTips")
LUMETRA_SETTING(bool, needToShowSpeedSensibilityTips, setNeedToShowSpeedSensibilityTips,
                m_needToShowSpeedSensibilityTips, "NeedToShowSpeedSensibilityTips")
LUMETRA_SETTING(bool, needToShowSmoothingFilterTips, setNeedToShowSmoothingFilterTips,
                m_needToShowSmoothingFilterTips, "NeedToShowSmoothingFilterTips")
LUMETRA_SETTING(bool, needToShowLayersTips, setNeedToShowLayersTips, m_needToShowLayersTips,
                "NeedToShowLayersTips")
LUMETRA_SETTING(bool, getFirstLaunchFunnel, setFirstLaunchFunnel, m_firstLaunchFunnel, "FirstLaunchFunnelv7")
LUMETRA_SETTING(bool, getFirstLaunchFunnelIOS, setFirstLaunchFunnelIOS, m_firstLaunchFunnelIOS,
                "FirstLaunchFunneliOSv2")
LUMETRA_SETTING(bool, getFirstLaunchFunnelAndroid, setFirstLaunchFunnelAndroid, m_firstLaunchFunnelAndroid,
                "FirstLaunchFunnelAndroidv1")

LUMETRA_SETTING(bool, getMediaExportParametersState, setMediaExportParametersState,
                m_mediaExportParametersState, "MediaExportParametersState")
LUMETRA_SETTING(QString, getMediaExportName, setMediaExportName, m_mediaExportName, "MediaExportName")
LUMETRA_SETTING(int, getMediaExportFormat, setMediaExportFormat, m_mediaExportFormat, "MediaExportFormat")
LUMETRA_SETTING(int, getMediaExportResolution, setMediaExportResolution, m_mediaExportResolution,
                "MediaExportResolution")
LUMETRA_SETTING(int, getMediaExportTime, setMediaExportTime, m_mediaExportTime, "MediaExportTime")
LUMETRA_SETTING(int, getReplayAdditionalTime, setReplayAdditionalTime, m_replayAdditionalTime,
                "ReplayAdditionalTime")
LUMETRA_SETTING(int, getReplayFPS, setReplayFPS, m_replayFPS, "ReplayFPS")
LUMETRA_SETTING(bool, getGIFExportParametersState, setGIFExportParametersState, m_gifExportParametersState,
                "GIFExportParametersState")
LUMETRA_SETTING(QString, getGIFExportName, setGIFExportName, m_gifExportName, "GIFExportName")
LUMETRA_SETTING(int, getGIFExportResolution, setGIFExportResolution, m_gifExportResolution,
                "GIFExportResolution")

LUMETRA_SETTING(QString, getSavePath, setSavePath, m_savePath, "SavePath")
LUMETRA_SETTING(QString, getLoadPath, setLoadPath, m_loadPath, "LoadPath")
LUMETRA_SETTING(QString, getKanvoName, setKanvoName, m_kanvoName, "Kanvo/Name")
#undef LUMETRA_SETTING

// ---- language and help centre ----

QString UserInfo::getLocalization()
{
    return instance()->m_localization;
}

void UserInfo::setLocalization(const QString &code)
{
    UserInfo *u = instance();
    // Writes the key before updating the member, and emits localizationChanged on every call, even
    // when the code is unchanged.
    u->write(QStringLiteral("Localization"), code);
    u->m_localization = code;
    emit u->localizationChanged();
}

bool UserInfo::isHelpCenterConfigured()
{
    // Trimmed, so an address made only of whitespace counts as not configured.
    return !QStringLiteral(LUMETRA_HELP_CENTER_BASE_URL).trimmed().isEmpty();
}

QString UserInfo::getHelpCenterUrl()
{
    UserInfo *u = instance();
    const QString base = QStringLiteral(LUMETRA_HELP_CENTER_BASE_URL);
    if (base.isEmpty())
        qWarning() << "[UserInfo] No help centre address configured";
    const QString path = QStringLiteral("/lumetra-help-center/");
    QString language = QStringLiteral("en");
    // A language path only when the app is localized and the code is fr, es, it or de. Codes such
    // as nl or zh_CN, and a non-localized app, get the English URL: base + path with no language
    // part. For fr the result is base + "fr" + path.
    if (u->m_appLocalized) {
        const QString code = u->m_localization;
        if (code == QLatin1String("fr") || code == QLatin1String("es") || code == QLatin1String("it") ||
            code == QLatin1String("de"))
            language = code;
    }
    if (language != QLatin1String("en"))
        return base + language + path;
    return base + path;
}

// ---- picture sizes ----

bool UserInfo::getPortraitOrientation(Qt::Orientation orientation) const
{
    // Only Horizontal counts as landscape. Vertical, and any other value (which also logs a
    // warning), counts as portrait.
    if (orientation == Qt::Horizontal)
        return false;
    if (orientation != Qt::Vertical)
        qWarning() << "Unexpected orientation";
    return true;
}

namespace {
// Only warns about the resolution; the result depends on the orientation alone.
bool portraitWithResolutionCheck(UserInfo *u, PictureExportResolution resolution, Qt::Orientation orientation)
{
    const bool portrait = u->getPortraitOrientation(orientation);
    if (resolution == PictureExportResolutionUndefined)
        qWarning() << "Undefined picture export resolution";
    else if (resolution != PictureExportResolutionDefined)
        qWarning() << "Unexpected picture export resolution";
    return portrait;
}
} // namespace

qint32 UserInfo::getPictureExportWidth(Qt::Orientation orientation)
{
    UserInfo *u = instance();
    // Portrait gives 1748 wide and landscape gives 2480; getPictureExportHeight swaps the two.
    // Vertical therefore gives 1748 by 2480, and Horizontal 2480 by 1748.
    return portraitWithResolutionCheck(u, u->m_pictureExportResolution, orientation) ? 1748 : 2480;
}

qint32 UserInfo::getPictureExportHeight(Qt::Orientation orientation)
{
    UserInfo *u = instance();
    return portraitWithResolutionCheck(u, u->m_pictureExportResolution, orientation) ? 2480 : 1748;
}

void UserInfo::setPictureExportResolution(PictureExportResolution resolution)
{
    UserInfo *u = instance();
    // Accepts only the enum values 0 and 1. The value is not written to the file, so it holds only
    // for this run.
    if (int(resolution) < 2 && int(resolution) >= 0)
        u->m_pictureExportResolution = resolution;
    else
        qWarning() << "Try to set unexpected picture export resolution";
}

// ---- recent files ----

QStringList UserInfo::getRecentFiles()
{
    return instance()->m_recentFiles;
}

void UserInfo::writeRecentFiles()
{
    // Rewrites all ten keys. value(i) gives an empty string for a position past the list's end.
    for (int i = 0; i < kRecentFileCount; ++i)
        write(QStringLiteral("Paths/Recent_") + QString::number(i), m_recentFiles.value(i));
}

void UserInfo::addRecentFile(const QString &path)
{
    UserInfo *u = instance();
    // A path already in the list moves to the front. A new path drops the last entry, so the list
    // stays at ten: adding C to A..J gives C, A, B, D..J, and adding K gives K, A..I with J
    // dropped.
    const int at = u->m_recentFiles.indexOf(path);
    if (at >= 0)
        u->m_recentFiles.removeAt(at);
    else
        u->m_recentFiles.removeLast();
    u->m_recentFiles.prepend(path);
    u->writeRecentFiles();
}

void UserInfo::removeRecentFile(const QString &path)
{
    UserInfo *u = instance();
    const int at = u->m_recentFiles.indexOf(path);
    if (at >= 0) {
        u->m_recentFiles.removeAt(at);
        // An empty entry is appended to keep the list at ten. A path that is not in the list still
        // causes all ten keys to be rewritten.
        u->m_recentFiles.append(QString());
    }
    u->writeRecentFiles();
}

// ---- per-brush settings ----

BrushColorSlot UserInfo::getBrushColorSlot(int kind)
{
    // A kind never loaded gives a default-constructed slot.
    return instance()->m_brushColorSlots.value(kind, BrushColorSlot());
}

void UserInfo::setBrushColorSlot(int kind, BrushColorSlot slot)
{
    UserInfo *u = instance();
    auto it = u->m_brushColorSlots.find(kind);
    // Ignores kinds not loaded at construction, so no key is written for them.
    if (it == u->m_brushColorSlots.end())
        return;
    *it = slot;
    u->write(brushKey(kind, "_paletteIdx"), slot.paletteIndex);
    u->write(brushKey(kind, "_slotIdx"), slot.slotIndex);
}

unsigned int UserInfo::getBrushSmoothingLevel(int kind)
{
    return instance()->m_brushSmoothingLevels.value(kind, 0);
}

void UserInfo::setBrushSmoothingLevel(int kind, int level)
{
    UserInfo *u = instance();
    // Inserted for any kind, unlike the colour slot, and echoed to standard output.
    u->m_brushSmoothingLevels.insert(kind, unsigned(level));
    std::fputs(QStringLiteral("UserInfo : get Brush size : %1")
                   .arg(u->m_brushSmoothingLevels.value(kind))
                   .toLocal8Bit(),
               stdout);
    u->write(brushKey(kind, "_smoothingLevel"), level);
}

qint16 UserInfo::getBrushSensitivityRate(int kind)
{
    return instance()->m_brushSensitivityRates.value(kind, 0);
}

void UserInfo::setBrushSensitivityRate(int kind, qint16 rate)
{
    UserInfo *u = instance();
    u->m_brushSensitivityRates.insert(kind, rate);
    u->write(brushKey(kind, "_sensitivityRate"), from16(rate));
}

double UserInfo::getBrushSize(int kind)
{
    return instance()->m_brushSizes.value(kind, 0.0);
}

void UserInfo::setBrushSize(int kind, double size)
{
    UserInfo *u = instance();
    u->m_brushSizes.insert(kind, size);
    QTextStream out(stdout);
    out << "UserInfo::set Brush size : " << u->m_brushSizes.value(kind) << Qt::endl;
    // A negative size is kept in the member for this run, but 0 is written to the file: -2 is read
    // back as 0 on the next launch.
    u->write(brushKey(kind, "_size"), size < 0 ? 0.0 : size);
}

qint16 UserInfo::getPencilHardness()
{
    return instance()->m_pencilHardness;
}

void UserInfo::setPencilHardness(qint16 hardness)
{
    UserInfo *u = instance();
    u->m_pencilHardness = hardness;
    // Stored through from16, as the sensitivity rates are.
    u->write(QStringLiteral("pencilHardness"), from16(hardness));
}

qint16 UserInfo::getEraserHardness()
{
    return instance()->m_eraserHardness;
}

void UserInfo::setEraserHardness(qint16 hardness)
{
    UserInfo *u = instance();
    u->m_eraserHardness = hardness;
    // A key of its own: sharing "pencilHardness" would overwrite the pencil's value.
    u->write(QStringLiteral("eraserHardness"), from16(hardness));
}

// ---- colour grid ----

QColor UserInfo::getColorFromGrid(int line, int column)
{
    UserInfo *u = instance();
    // The grid is palette 0. With no palettes at all, the result is an invalid QColor.
    if (u->m_palettes.isEmpty()) {
        qWarning() << "Bad palette index from UserInfo::getColor(int line, int column)";
        return QColor();
    }
    const int index = gridIndex(line, column, u->m_palettes[0].size());
    if (index >= 0)
        return u->m_palettes[0].at(index);
    qWarning() << "Bad color index from UserInfo::getColor(int line, int column)";
    return QColor();
}

void UserInfo::setColorToGrid(int line, int column, QColor color)
{
    UserInfo *u = instance();
    if (u->m_palettes.isEmpty()) {
        qWarning() << "Bad palette index from UserInfo::setColor(int line, int column, QColor color)";
        return;
    }
    const int index = gridIndex(line, column, u->m_palettes[0].size());
    if (index >= 0) {
        u->m_palettes[0].set(index, color);
        // Written under the grid key the constructor reads, not under a Palette_0 key.
        u->write(gridKey(line, column), color);
        return;
    }
    qWarning() << "Bad color index from UserInfo::setColor(int line, int column, QColor color)";
}

// ---- palettes ----

QVector<ColorPalette> UserInfo::getPalettes()
{
    return instance()->m_palettes;
}

void UserInfo::setPalettes(const QVector<ColorPalette> &palettes)
{
    UserInfo *u = instance();
    u->m_palettes.clear();
    // Truncates to at most 16 palettes of at most 64 colours. For example, 20 palettes of 70
    // colours become 16 of 64, and only the colour keys of those are written.
    const int count = qMin(u->m_maxPaletteCount, palettes.size());
    for (int i = 0; i < count; ++i) {
        ColorPalette palette;
        const int colors = qMin(palettes[i].size(), u->m_maxPaletteSize);
        for (int j = 0; j < colors; ++j) {
            palette.append(palettes[i].at(j));
            u->write(paletteColorKey(i, j), palettes[i].at(j));
        }
        u->m_palettes.append(palette);
    }
}

QColor UserInfo::getColor(const int &palette, const int &index)
{
    UserInfo *u = instance();
    // An out-of-range palette or colour index gives an invalid QColor, whose isValid() is false.
    if (palette < 0 || palette >= u->m_palettes.size()) {
        qWarning("UserInfo::getColor, paletteIndex out of range, %d", palette);
        return QColor();
    }
    if (index < 0 || index >= u->m_palettes[palette].size()) {
        qWarning("UserInfo::getColor, colorIndex out of range, %d", index);
        return QColor();
    }
    return u->m_palettes[palette].at(index);
}

void UserInfo::setColor(const int &palette, const int &index, const QColor &color)
{
    UserInfo *u = instance();
    if (palette < 0 || palette >= u->m_palettes.size()) {
        qWarning("UserInfo::setColor, paletteIndex out of range");
        return;
    }
    if (index < 0 || index >= u->m_palettes[palette].size()) {
        qWarning("UserInfo::setColor, colorIndex out of range");
        return;
    }
    u->m_palettes[palette].set(index, color);
    // Written under the group of that palette, for example "Palette_1/Color_3".
    u->write(paletteColorKey(palette, index), color);
}

bool UserInfo::addColorToPalette(const int &palette, const QColor &color)
{
    UserInfo *u = instance();
    if (palette < 0 || palette >= u->m_palettes.size())
        return false;
    // A full palette refuses: setPalettes cuts palettes to this size, so none may grow past it.
    if (u->m_palettes[palette].size() >= u->m_maxPaletteSize)
        return false;
    u->m_palettes[palette].append(color);
    // After the append, the new colour is last. A palette of 5 colours gets size 6, and the colour
    // goes to Color_5.
    const int size = u->m_palettes[palette].size();
    u->write(paletteSizeKey(palette), size);
    u->write(paletteColorKey(palette, size - 1), color);
    return true;
}

bool UserInfo::addPalette(const ColorPalette &palette)
{
    UserInfo *u = instance();
    // Refuses once 16 palettes exist. On success it writes the new count and then every colour of
    // the new palette.
    if (u->m_palettes.size() >= u->m_maxPaletteCount)
        return false;
    u->m_palettes.append(palette);
    u->write(QStringLiteral("PaletteNumber"), u->m_palettes.size());
    u->writePalette(u->m_palettes.size() - 1);
    return true;
}

void UserInfo::writePalette(int palette)
{
    // The caller must pass a valid index; no bounds check is made here.
    const ColorPalette &colors = m_palettes[palette];
    write(paletteSizeKey(palette), colors.size());
    for (int j = 0; j < colors.size(); ++j)
        write(paletteColorKey(palette, j), colors.at(j));
}

int UserInfo::paletteCount()
{
    return instance()->m_palettes.size();
}

// 0 both for a bad index, which also warns, and for an empty palette.
size_t UserInfo::paletteSize(int palette)
{
    UserInfo *u = instance();
    if (palette < 0 || palette >= u->m_palettes.size()) {
        qWarning("UserInfo::paletteSize, paletteIndex out of range, %d", palette);
        return 0;
    }
    return size_t(u->m_palettes[palette].size());
}

int UserInfo::maxPaletteCount()
{
    return instance()->m_maxPaletteCount;
}

int UserInfo::maxPaletteSize()
{
    return instance()->m_maxPaletteSize;
}

void UserInfo::resetPalettes()
{
    UserInfo *u = instance();
    // Restores the single grid palette, writes a palette count of 1 and all its colours, then
    // points every brush kind at grid palette 0.
    u->m_palettes = u->m_defaultPalettes;
    u->write(QStringLiteral("PaletteNumber"), u->m_palettes.size());
    for (int i = 0; i < u->m_palettes.size(); ++i)
        u->writePalette(i);
    int slot = 0;
    for (int kind : kBrushKinds) {
        BrushColorSlot s;
        s.paletteIndex = 0;
        // Slots follow the loading order: kind 3 gets 0, kind 4 gets 1, kind 2 gets 2, kind 1 gets
        // 3, kind 5 gets 4, kind 6 gets 5 and kind 7 gets 6.
        s.slotIndex = slot++;
        u->write(brushKey(kind, "_paletteIdx"), s.paletteIndex);
        u->write(brushKey(kind, "_slotIdx"), s.slotIndex);
        u->m_brushColorSlots.insert(kind, s);
    }
}

// ---- colour history ----

const QVector<QString> &UserInfo::getColorHistory()
{
    // A reference into the singleton. It stays valid for the life of the program, and its contents
    // change with later calls to addColorToHistory.
    return instance()->m_colorHistory;
}

void UserInfo::addColorToHistory(const QColor &color)
{
    UserInfo *u = instance();
    // name() gives "#rrggbb" without alpha, so colours that differ only in alpha share one entry.
    const QString name = color.name();
    const int at = u->m_colorHistory.indexOf(name);
    // A known colour moves to the front instead of being added again, so entries stay unique. Only
    // a new colour can push the list past the limit, and then the oldest entry is dropped.
    if (at >= 0)
        u->m_colorHistory.move(at, 0);
    else
        u->m_colorHistory.prepend(name);
    if (u->m_colorHistory.size() > u->m_colorHistoryMax)
        u->m_colorHistory.removeLast();
    // Rewrites every entry, because each one moved down by one position.
    for (int i = 0; i < u->m_colorHistory.size(); ++i)
        u->write(QStringLiteral("ColorHistory_") + QString::number(i), u->m_colorHistory[i]);
    // The size is written after the entries it describes.
    u->write(QStringLiteral("ColorHistorySize"), u->m_colorHistory.size());
}
