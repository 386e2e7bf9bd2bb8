// What the platform allows: the number of layers per drawing and the size of importable
// images. SystemInfo::instance() gives the platform's one object (DesktopSystemInfo here).
#pragma once

#include <QString>
#include <QtGlobal>

class SystemInfo
{
public:
    virtual ~SystemInfo();
    virtual QString getPlatformName() = 0;

    static SystemInfo *instance();

    // True when the platform allows a single layer per drawing.
    bool isLayerLimited() const { return m_layerLimited; }
    // Largest image file size in bytes, exclusive, that may be imported.
    quint32 getMaxImportImageSize() const { return m_maxImportImageSize; }

protected:
    SystemInfo(bool layerLimited, quint32 maxImportImageSize);

private:
    bool m_layerLimited;
    quint32 m_maxImportImageSize;
};

// The desktop refuses no image by size and allows several layers.
class DesktopSystemInfo : public SystemInfo
{
public:
    QString getPlatformName() override;
    static DesktopSystemInfo *instance();

private:
    DesktopSystemInfo();
};
