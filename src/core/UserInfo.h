// The user's settings between runs: one process-wide store over the INI file of the release
// channel (organisation "orvo", application "Lumetra", "LumetraBeta" or "LumetraDev").
// Every setting is read once at construction and held in memory; every static setter updates
// the memory and hands the value to the settings file at once. GUI thread only.
#pragma once

#include "core/ColorPalette.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QSettings;

// The palette and the place in it of a brush kind's starting colour.
struct BrushColorSlot
{
    int paletteIndex = 0;
    int slotIndex = 0;
};

// Size of exported pictures: 0 is the one defined size (2480 x 1748 pixels, A5), 1 undefined.
enum PictureExportResolution : int
{
    PictureExportResolutionDefined = 0,
    PictureExportResolutionUndefined = 1,
};

class UserInfo : public QObject
{
    Q_OBJECT
public:
    // Created on first use, never deleted.
    static UserInfo *instance();
    // Path of the settings file in use.
    static QString settingsFileName();
    // Writes every pending change to the file now (also done when the application quits).
    static void sync();

    // Exit status and report information.
    static int getLastExitStatus();
    // Synced at once: the value must be on disk even if the process dies right after.
    static void setLastExitStatus(int status);
    static QString getAppPlatform();
    static void setAppPlatform(const QString &value);
    static QString getAppStatus();
    static void setAppStatus(const QString &value);
    static QString getAppVersion();
    static void setAppVersion(const QString &value);
    static QString getKanvoSerialNumber();
    static void setKanvoSerialNumber(const QString &value);
    static QString getKanvoFirmwareVersion();
    static void setKanvoFirmwareVersion(const QString &value);
    static QString getArchitecture();
    static void setArchitecture(const QString &value);
    static QString getGpuModel();
    static void setGpuModel(const QString &value);
    static QString getOpenGLVersion();
    static void setOpenGLVersion(const QString &value);
    static QString getOS();
    static void setOS(const QString &value);
    static QString getDeviceId();
    static void setDeviceId(const QString &value);
    static QString getUserEmailAddress();
    static void setUserEmailAddress(const QString &value);

    // Preferences, language, tips and first-launch flags.
    static bool isAppLocalized();
    static void setAppLocalized(bool value);
    static QString getLocalization();
    // Emits localizationChanged() every time, even for the current code.
    static void setLocalization(const QString &code);
    static QString getHelpCenterUrl();
    // Whether the build names a help centre (LUMETRA_HELP_CENTER_BASE_URL); asks quietly.
    static bool isHelpCenterConfigured();
    static bool getGenerateUndoOnLoad();
    static void setGenerateUndoOnLoad(bool value);
    static bool getShow3DPen();
    static void setShow3DPen(bool value);
    static bool getEnableMouseDraw();
    static void setEnableMouseDraw(bool value);
    static bool getEnableTempSave();
    static void setEnableTempSave(bool value);
    static bool isPerturbationWidgetEnabled();
    static void setPerturbationWidgetEnabled(bool value);
    static bool isPerturbationAutopopupDisabled();
    static void setPerturbationAutopopupDisabled(bool value);
    static bool isHIDWindowVisible();
    static void setHIDWindowVisible(bool value);
    static bool needToShowAirbrushTips();
    static void setNeedToShowAirbrushTips(bool value);
    static bool needToShowEraserTips();
    static void setNeedToShowEraserTips(bool value);
    static bool needToShowColorsTips();
    static void setNeedToShowColorsTips(bool value);
    static bool needToShowSpeedSensibilityTips();
    static void setNeedToShowSpeedSensibilityTips(bool value);
    static bool needToShowSmoothingFilterTips();
    static void setNeedToShowSmoothingFilterTips(bool value);
    static bool needToShowLayersTips();
    static void setNeedToShowLayersTips(bool value);
    // True during the very first run only (the file already holds false from the start).
    static bool getFirstLaunchFunnel();
    static void setFirstLaunchFunnel(bool value);
    static bool getFirstLaunchFunnelDesktop() { return getFirstLaunchFunnel(); }
    static void setFirstLaunchFunnelDesktop(bool value) { setFirstLaunchFunnel(value); }
    static bool getFirstLaunchFunnelIOS();
    static void setFirstLaunchFunnelIOS(bool value);
    static bool getFirstLaunchFunnelAndroid();
    static void setFirstLaunchFunnelAndroid(bool value);

    // Video / GIF export dialogs and replay.
    static bool getMediaExportParametersState();
    static void setMediaExportParametersState(bool value);
    static QString getMediaExportName();
    static void setMediaExportName(const QString &value);
    static int getMediaExportFormat();
    static void setMediaExportFormat(int value);
    static int getMediaExportResolution();
    static void setMediaExportResolution(int value);
    static int getMediaExportTime();
    static void setMediaExportTime(int value);
    // Seconds of still picture added at the end of an exported video.
    static int getReplayAdditionalTime();
    static void setReplayAdditionalTime(int value);
    // Frames per second of the replays and exported videos.
    static int getReplayFPS();
    static void setReplayFPS(int value);
    static bool getGIFExportParametersState();
    static void setGIFExportParametersState(bool value);
    static QString getGIFExportName();
    static void setGIFExportName(const QString &value);
    static int getGIFExportResolution();
    static void setGIFExportResolution(int value);

    // Picture size in pixels for a sheet orientation: 2480 x 1748 landscape, 1748 x 2480 portrait.
    bool getPortraitOrientation(Qt::Orientation orientation) const;
    static qint32 getPictureExportWidth(Qt::Orientation orientation);
    static qint32 getPictureExportHeight(Qt::Orientation orientation);
    static void setPictureExportResolution(PictureExportResolution resolution);

    // Paths, device name and recent files (always 10 entries, newest first, "" for none).
    static QString getSavePath();
    static void setSavePath(const QString &value);
    static QString getLoadPath();
    static void setLoadPath(const QString &value);
    static QString getKanvoName();
    static void setKanvoName(const QString &value);
    static QStringList getRecentFiles();
    static void addRecentFile(const QString &path);
    static void removeRecentFile(const QString &path);

    // Per-brush settings by brush kind (1 felt-tip pen ... 7 watercolour). Sizes in millimetres.
    static BrushColorSlot getBrushColorSlot(int kind);
    // Only for a kind that already has a slot.
    static void setBrushColorSlot(int kind, BrushColorSlot slot);
    static unsigned int getBrushSmoothingLevel(int kind);
    static void setBrushSmoothingLevel(int kind, int level);
    static qint16 getBrushSensitivityRate(int kind);
    static void setBrushSensitivityRate(int kind, qint16 rate);
    static double getBrushSize(int kind);
    // A negative size is kept for this run but stored as 0.
    static void setBrushSize(int kind, double size);
    // Pencil grade 0 to 4; 2 until set in this run (not read back from the file).
    static qint16 getPencilHardness();
    static void setPencilHardness(qint16 hardness);
    // Eraser hardness, kept under its own key "eraserHardness"; 0 until set in this run.
    static qint16 getEraserHardness();
    static void setEraserHardness(qint16 hardness);

    // Colour grid of the brush panel: 3 lines of 7 colours, palette 0.
    static QColor getColorFromGrid(int line, int column);
    static void setColorToGrid(int line, int column, QColor color);

    // General palettes.
    static QVector<ColorPalette> getPalettes();
    static void setPalettes(const QVector<ColorPalette> &palettes);
    static QColor getColor(const int &palette, const int &index);
    static void setColor(const int &palette, const int &index, const QColor &color);
    // False for a bad palette or a palette already at the maximum size.
    static bool addColorToPalette(const int &palette, const QColor &color);
    static bool addPalette(const ColorPalette &palette);
    static int paletteCount();
    static size_t paletteSize(int palette);
    static int maxPaletteCount();
    static int maxPaletteSize();
    // Back to the default grid; brush kinds get their colour slots 0 to 6.
    static void resetPalettes();

    // Recently used colours as "#rrggbb", newest first, at most 48.
    static const QVector<QString> &getColorHistory();
    static void addColorToHistory(const QColor &color);

signals:
    void localizationChanged();

private:
    UserInfo();
    static QString appNameForChannel(const QString &channel);
    void write(const QString &key, const QVariant &value);
    void writeRecentFiles();
    // Writes one palette's size and colours under its keys.
    void writePalette(int palette);
    void loadBrush(int kind);

    QString m_userEmailAddress;
    PictureExportResolution m_pictureExportResolution = PictureExportResolutionDefined;
    QSettings *m_settings = nullptr;
    QMap<int, BrushColorSlot> m_brushColorSlots;
    QVector<ColorPalette> m_palettes;
    int m_maxPaletteCount;
    int m_maxPaletteSize;
    QVector<ColorPalette> m_defaultPalettes;
    QMap<int, unsigned int> m_brushSmoothingLevels;
    QMap<int, qint16> m_brushSensitivityRates;
    QMap<int, double> m_brushSizes;
    qint16 m_pencilHardness;
    qint16 m_eraserHardness;
    QVector<QString> m_colorHistory;
    int m_colorHistoryMax = 48;
    QStringList m_recentFiles;
    QString m_loadPath;
    QString m_savePath;
    QString m_kanvoName;
    bool m_firstLaunchFunnel = true;
    bool m_firstLaunchFunnelIOS = true;
    bool m_firstLaunchFunnelAndroid = true;
    bool m_appLocalized = false;
    QString m_localization;
    bool m_generateUndoOnLoad = false;
    bool m_show3DPen = true;
    bool m_enableMouseDraw = true;
    bool m_perturbationWidgetEnabled = true;
    bool m_perturbationAutopopupDisabled = false;
    bool m_enableTempSave = true;
    bool m_mediaExportParametersState = false;
    QString m_mediaExportName;
    int m_mediaExportFormat = 0;
    int m_mediaExportResolution = 0;
    int m_mediaExportTime = 0;
    int m_replayAdditionalTime = 2;
    int m_replayFPS = 24;
    bool m_gifExportParametersState = false;
    QString m_gifExportName;
    int m_gifExportResolution = 0;
    bool m_needToShowAirbrushTips = true;
    bool m_needToShowEraserTips = true;
    bool m_needToShowColorsTips = true;
    bool m_needToShowSpeedSensibilityTips = true;
    bool m_needToShowSmoothingFilterTips = true;
    bool m_needToShowLayersTips = true;
    bool m_hidWindowVisible = true;
    QString m_deviceId;
    int m_lastExitStatus = 1;
    // The nine report values.
    QString m_appPlatform;
    QString m_appStatus;
    QString m_appVersion;
    QString m_kanvoSerialNumber;
    QString m_kanvoFirmwareVersion;
    QString m_architecture;
    QString m_gpuModel;
    QString m_openGLVersion;
    QString m_os;
};

// Connected to QCoreApplication::aboutToQuit by the start-up sequence: marks the run as ended cleanly.
void markCleanExit();
