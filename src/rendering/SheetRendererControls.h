// Hands the render manager the sheet renderer's mode, pen-in zone and cursor through the
// render manager's SheetControls interface: the one adapter between the two. The main window
// builds it around the sheet renderer it gives the render manager, and the render manager builds
// one when it makes its own sheet renderer. Owns nothing.
#pragma once

#include "rendering/SheetControls.h"

class SheetRenderer;

class SheetRendererControls : public SheetControls
{
public:
    explicit SheetRendererControls(SheetRenderer *renderer);

    SheetRenderer *renderer() const { return sheet; }

    bool is3DMode() const override;
    void to3DMode() override;
    void toStandardMode() override;
    void setShowOverlays(bool show) override;

    bool isPenIn() const override;
    void setPenIn(bool in) override;
    void setCursorVisible(bool visible) override;
    void setPenPosition(const QVector3D &position) override;
    void setPenAngles(const QVector2D &angles) override;
    void setCursorSize(const QSizeF &size) override;
    double getSheetRatio() const override;

    void selectCursor(CursorKind kind) override;
    bool hasCursor() const override;
    void setCursorState(const QVector3D &position, const QVector2D &rotation, bool contact, const QSizeF &size,
                        const QColor &colour, qreal value) override;
    void setCursorColor(const QColor &colour) override;

private:
    SheetRenderer *sheet;
};
