// The texture table (identifier -> resource image and kind) and the cache of the OpenGL
// textures made from it, plus the per-context choices for layer framebuffers: internal
// format, texture size and layer limit. Process-wide singleton; every GL call here needs
// the drawing view's context current, on the GUI thread.
#pragma once

#include "gl/LumetraTexture.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <qopengl.h>

// One table entry. name: -1 not loaded, 0 no image, otherwise a texture made here.
// kind: 1 brush, 2 cursor, 3 paper, 0 made at run time.
struct TextureRecord
{
    int name = -1;
    QString path;
    int kind = 0;
};

class LumetraTextureLoader
{
public:
    enum Kind { KindRuntime = 0, KindBrush = 1, KindCursor = 2, KindPaper = 3 };

    // Returned by getTexture() and the path overload of loadTexture() on failure.
    static constexpr GLuint InvalidTexture = 0xFFFFFFFFu;

    static LumetraTextureLoader *instance();
    virtual ~LumetraTextureLoader();

    // Context current: decides the layer framebuffer format and the layer limit, then
    // sets the layer texture size (2048 unless setTextureSize() chose another).
    void initializeCapabilities();
    void initializeContextState() { initializeCapabilities(); }

    // Writes the table rows of the built-in textures; their GL textures are made lazily
    // by getTexture(). Rewriting a row forgets (does not delete) a texture it held.
    void initTextureTable(bool npotSupported);
    void loadAllTextures(bool npotSupported) { initTextureTable(npotSupported); }

    // Tries GL_RGBA16 (GL_RGBA16F on ES) on a trial framebuffer of the layer size and
    // falls back to GL_RGBA8 (GL_RGBA on ES).
    void decideTextureInternalFormat();
    GLenum getTextureInternalFormat();
    GLenum getFBOInternalFormat() { return getTextureInternalFormat(); }

    // Side in pixels of the square layer framebuffers; 2048 unless set otherwise.
    int getTextureSize();
    // Smaller layers for tests and memory-tight runs; <= 0 returns to 2048.
    void setTextureSize(int size);

    void decideMaxLayerCount();
    int getMaxLayerCount();

    // The texture to bind for a table identifier, loaded on first use. At most one
    // texture per kind stays resident: asking for another deletes the previous one.
    GLuint getTexture(const LumetraTexture &texture);
    // The picture that shows a paper the right way up on a sheet in the given orientation: the
    // lined papers have one for each; the other papers look alike either way.
    static LumetraTexture paperPicture(LumetraTexture paper, bool landscape);
    // Makes the texture of an identifier from an image (the identifier need not be in
    // the table). With reload false an existing texture is returned as it is.
    GLuint loadTexture(LumetraTexture texture, const QImage &image, bool reload);
    GLuint loadTexture(LumetraTexture texture, const QString &path, bool reload);
    void unloadTexture(const LumetraTexture &texture);

    // The image of an identifier, without touching OpenGL.
    QImage getTextureImage(const LumetraTexture &texture);

    bool isNPOTSupported() const { return m_npotSupported; }
    // The table entry of an identifier (a default record when absent); for inspection.
    TextureRecord record(LumetraTexture texture) const { return m_textures.value(texture); }

protected:
    LumetraTextureLoader();
    // Makes a trial framebuffer of the given format and layer size; true when it is
    // complete. Virtual so that a driver refusing a format can be simulated.
    virtual bool tryFramebufferFormat(GLenum internalFormat, int size);

private:
    void setRow(LumetraTexture texture, const QString &path, int kind, int name = -1);

    QMap<LumetraTexture, TextureRecord> m_textures;
    QMap<int, LumetraTexture> m_resident;
    bool m_npotSupported = false;
    GLenum m_internalFormat = 0;
    int m_maxLayerCount = -1;
    int m_textureSize = -1;
    int m_textureSizeOverride = -1;
};
