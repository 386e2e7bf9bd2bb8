/*
 * Keeps one process-wide table from texture id to a record of GL name, resource path and kind, and
 * turns rows into GL textures on demand. initTextureTable fills the built-in rows. getTexture
 * loads a row on first use and unloads what it last loaded for that kind, while loadTexture with
 * an image adds rows for run-time textures. The loader also settles the framebuffer internal
 * format, the texture size and the layer limit, either lazily or together in
 * initializeCapabilities. GL work needs a current context.
 */
#include "LumetraTextureLoader.h"

#include "core/SystemInfo.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

namespace {

constexpr int DefaultTextureSize = 2048;

// Not in every GL header set.
constexpr GLenum GlRgba16 = 0x805B;
constexpr GLenum GlRgba16F = 0x881A;
constexpr GLenum GlRgba8 = 0x8058;
constexpr GLenum GlRgba = 0x1908;
constexpr GLenum GlTextureMaxAnisotropy = 0x84FE;
constexpr GLenum GlMaxTextureMaxAnisotropy = 0x84FF;
constexpr GLuint GlInvalidValue = 0x501;

bool currentContextIsES()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context && context->isOpenGLES();
}

// Querying the anisotropy limit without the extension is an invalid-enum error that
// leaves the output undefined, which would then be set on the texture.
bool hasAnisotropicFiltering(QOpenGLContext *context)
{
    return context->hasExtension(QByteArrayLiteral("GL_EXT_texture_filter_anisotropic"))
           || context->hasExtension(QByteArrayLiteral("GL_ARB_texture_filter_anisotropic"));
}

// Returns the smallest power of two not below value, capped at 1 << 30: 300 gives 512, 2048 stays
// 2048, and 0 or a negative value gives 1.
int nextPowerOfTwoAtLeast(int value)
{
    int n = 1;
    while (n < value && n < (1 << 30))
        n <<= 1;
    return n;
}

} // namespace

LumetraTextureLoader *LumetraTextureLoader::instance()
{
    // A function-local static, built on the first call and shared by every later caller.
    static LumetraTextureLoader loader;
    return &loader;
}

LumetraTextureLoader::LumetraTextureLoader() = default;
LumetraTextureLoader::~LumetraTextureLoader() = default;

void LumetraTextureLoader::initializeCapabilities()
{
    // The format is decided first. Its trial framebuffer asks getTextureSize, which settles the
    // size already, so the next line only repeats the same choice.
    decideTextureInternalFormat();
    decideMaxLayerCount();
    m_textureSize = m_textureSizeOverride > 0 ? m_textureSizeOverride : DefaultTextureSize;
}

// Only the two lined papers have landscape pictures. TEXTURE_PAPER_LINE_WHITE in landscape gives
// TEXTURE_PAPER_LINE_WHITE_LANDSCAPE, and any other paper comes back unchanged.
LumetraTexture LumetraTextureLoader::paperPicture(LumetraTexture paper, bool landscape)
{
    if (!landscape)
        return paper;
    if (paper == TEXTURE_PAPER_LINE_WHITE)
        return TEXTURE_PAPER_LINE_WHITE_LANDSCAPE;
    if (paper == TEXTURE_PAPER_LINE_SEPIA)
        return TEXTURE_PAPER_LINE_SEPIA_LANDSCAPE;
    return paper;
}

void LumetraTextureLoader::setRow(LumetraTexture texture, const QString &path, int kind, int name)
{
    TextureRecord record;
    record.name = name;
    record.path = path;
    record.kind = kind;
    // QHash::insert replaces any row already stored for the same id.
    m_textures.insert(texture, record);
}

void LumetraTextureLoader::initTextureTable(bool npotSupported)
{
    // Read by every later loadTexture: without non-power-of-two support, uploads are resized to a
    // power-of-two square.
    m_npotSupported = npotSupported;

    const QString brushes = QStringLiteral(":/Textures/Brushes/");
    setRow(TEXTURE_AIRBRUSH, brushes + QLatin1String("texture_airbrush"), KindBrush);
    setRow(TEXTURE_BALLPOINT_PEN, brushes + QLatin1String("texture_ballpoint_pen"), KindBrush);
    setRow(TEXTURE_MARKER, brushes + QLatin1String("texture_marker"), KindBrush);
    setRow(TEXTURE_ERASER_SOFT, brushes + QLatin1String("texture_eraser_soft"), KindBrush);
    setRow(TEXTURE_ERASER_MID, brushes + QLatin1String("texture_eraser_mid"), KindBrush);
    setRow(TEXTURE_ERASER_HARD, brushes + QLatin1String("texture_eraser_hard"), KindBrush);
    setRow(TEXTURE_FELT, brushes + QLatin1String("texture_felt"), KindBrush);
    setRow(TEXTURE_CHALK, brushes + QLatin1String("texture_chalk"), KindBrush);
    setRow(TEXTURE_PENCIL_2H, brushes + QLatin1String("texture_pencil_2H"), KindBrush);
    setRow(TEXTURE_PENCIL_TILTED_2H, brushes + QLatin1String("texture_pencil_tilted_2H"), KindBrush);
    setRow(TEXTURE_PENCIL_4B, brushes + QLatin1String("texture_pencil_4B"), KindBrush);
    setRow(TEXTURE_PENCIL_TILTED_4B, brushes + QLatin1String("texture_pencil_tilted_4B"), KindBrush);
    setRow(TEXTURE_PENCIL_4H, brushes + QLatin1String("texture_pencil_4H"), KindBrush);
    setRow(TEXTURE_PENCIL_TILTED_4H, brushes + QLatin1String("texture_pencil_tilted_4H"), KindBrush);
    setRow(TEXTURE_PENCIL_6B, brushes + QLatin1String("texture_pencil_6B"), KindBrush);
    setRow(TEXTURE_PENCIL_TILTED_6B, brushes + QLatin1String("texture_pencil_tilted_6B"), KindBrush);
    setRow(TEXTURE_PENCIL_HB, brushes + QLatin1String("texture_pencil_HB"), KindBrush);
    setRow(TEXTURE_PENCIL_TILTED_HB, brushes + QLatin1String("texture_pencil_tilted_HB"), KindBrush);

    setRow(TEXTURE_CURSOR_MARKER, QStringLiteral(":/Textures/Cursors/cursor_marker"), KindCursor);
    // These rows carry the name 0 from the start, so getTexture hands back 0 at once and never
    // tries the empty path.
    setRow(TEXTURE_CURSOR_NONE_1, QString(), KindCursor, 0);
    setRow(TEXTURE_CURSOR_NONE_2, QString(), KindCursor, 0);

    const QString papers = QStringLiteral(":/Textures/Papers/");
    setRow(TEXTURE_PAPER_BLANK, papers + QLatin1String("texture_blank"), KindPaper);
    setRow(TEXTURE_PAPER_PINK, papers + QLatin1String("texture_pink"), KindPaper);
    setRow(TEXTURE_PAPER_DARK, papers + QLatin1String("texture_dark"), KindPaper);
    setRow(TEXTURE_PAPER_LINE_WHITE, papers + QLatin1String("texture_line_white"), KindPaper);
    setRow(TEXTURE_PAPER_LINE_SQUARE, papers + QLatin1String("texture_line_square"), KindPaper);
    setRow(TEXTURE_PAPER_LINE_SEPIA, papers + QLatin1String("texture_line_sepia"), KindPaper);
    // The landscape variants get rows of their own so that the ids returned by paperPicture can be
    // loaded.
    setRow(TEXTURE_PAPER_LINE_WHITE_LANDSCAPE, papers + QLatin1String("texture_line_white_landscape"), KindPaper);
    setRow(TEXTURE_PAPER_LINE_SEPIA_LANDSCAPE, papers + QLatin1String("texture_line_sepia_landscape"), KindPaper);
    setRow(TEXTURE_PAPER_RICE_GREY, papers + QLatin1String("texture_rice_grey"), KindPaper);
    setRow(TEXTURE_PAPER_RICE_SEPIA, papers + QLatin1String("texture_rice_sepia"), KindPaper);
    setRow(TEXTURE_PAPER_RICE_DARK, papers + QLatin1String("texture_rice_dark"), KindPaper);
}

// Builds a throwaway single-sample, mipmapped square framebuffer with no depth or stencil
// attachment. Its validity tells whether the driver accepts the format at that size, and it is
// destroyed when the function returns.
bool LumetraTextureLoader::tryFramebufferFormat(GLenum internalFormat, int size)
{
    QOpenGLFramebufferObjectFormat format;
    format.setSamples(0);
    format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
    format.setTextureTarget(GL_TEXTURE_2D);
    format.setInternalTextureFormat(internalFormat);
    format.setMipmap(true);
    QOpenGLFramebufferObject trial(size, size, format);
    return trial.isValid();
}

void LumetraTextureLoader::decideTextureInternalFormat()
{
    // GlRgba16F is tried first on OpenGL ES and GlRgba16 elsewhere. On failure GlRgba or GlRgba8
    // is tried, and that format is kept even if it also fails, after a critical log.
    const bool es = currentContextIsES();
    m_internalFormat = es ? GlRgba16F : GlRgba16;
    const int size = getTextureSize();
    if (tryFramebufferFormat(m_internalFormat, size))
        return;

    const QString failure = QStringLiteral("[AbstractRender::addLayer] Error: Failed to create the FBO, internal format was: %1");
    qWarning().noquote() << failure.arg(QString::number(m_internalFormat, 16).toUpper());
    m_internalFormat = es ? GlRgba : GlRgba8;
    qInfo().noquote() << QStringLiteral("[OpenGL] Retry with internal format: %1")
                             .arg(QString::number(m_internalFormat, 16).toUpper());
    if (tryFramebufferFormat(m_internalFormat, size))
        qInfo() << "[OpenGL] FBO legacy internal texture format RGBA8888 is valid";
    else
        qCritical().noquote() << failure.arg(QString::number(m_internalFormat, 16).toUpper());
}

GLenum LumetraTextureLoader::getTextureInternalFormat()
{
    // 0 marks a format not yet decided. The first query runs the trial framebuffers, so it needs a
    // current context.
    if (m_internalFormat == 0)
        decideTextureInternalFormat();
    return m_internalFormat;
}

int LumetraTextureLoader::getTextureSize()
{
    // -1 marks a size not yet settled; a positive override wins.
    if (m_textureSize == -1)
        m_textureSize = m_textureSizeOverride > 0 ? m_textureSizeOverride : DefaultTextureSize;
    return m_textureSize;
}

// setTextureSize(1024) sets both values to 1024, while setTextureSize(0) clears the override and
// falls back to 2048.
void LumetraTextureLoader::setTextureSize(int size)
{
    m_textureSizeOverride = size > 0 ? size : -1;
    m_textureSize = size > 0 ? size : DefaultTextureSize;
}

void LumetraTextureLoader::decideMaxLayerCount()
{
    SystemInfo *info = SystemInfo::instance();
    // The limit is 1 when SystemInfo reports a layer limit, and 10 otherwise, including when there
    // is no SystemInfo instance.
    m_maxLayerCount = info && info->isLayerLimited() ? 1 : 10;
}

int LumetraTextureLoader::getMaxLayerCount()
{
    if (m_maxLayerCount == -1)
        decideMaxLayerCount();
    return m_maxLayerCount;
}

GLuint LumetraTextureLoader::getTexture(const LumetraTexture &texture)
{
    auto it = m_textures.constFind(texture);
    if (it == m_textures.constEnd()) {
        qCritical().noquote() << QStringLiteral("[LumetraTextureLoader::LumetraTextureLoader] No such texture [index = %1]")
                                     .arg(int(texture));
        return InvalidTexture;
    }
    // A name other than -1 means the row is ready, and it is returned without touching residency.
    if (it->name != -1)
        return GLuint(it->name);

    const int kind = it->kind;
    const QString path = it->path;
    // Whatever getTexture last loaded for this kind is unloaded first, so loading
    // TEXTURE_PAPER_PINK after TEXTURE_PAPER_BLANK deletes the blank paper's GL texture. Textures
    // loaded only through loadTexture are not tracked here.
    if (m_resident.contains(kind))
        unloadTexture(m_resident.value(kind));
    m_resident.insert(kind, texture);
    return loadTexture(texture, path, false);
}

GLuint LumetraTextureLoader::loadTexture(LumetraTexture texture, const QString &path, bool reload)
{
    // An empty path or an unreadable image gives InvalidTexture with a critical log and leaves the
    // row unloaded.
    if (path.isEmpty()) {
        qCritical().noquote() << QStringLiteral("[LumetraTextureLoader::LumetraTextureLoader] No path provided for texture [index = %1]")
                                     .arg(int(texture));
        return InvalidTexture;
    }
    QImage image(path);
    if (image.isNull()) {
        qCritical().noquote() << QStringLiteral("[LumetraTextureLoader::LumetraTextureLoader] Image path invalid: [path = %1]")
                                     .arg(path);
        return InvalidTexture;
    }
    return loadTexture(texture, image, reload);
}

GLuint LumetraTextureLoader::loadTexture(LumetraTexture texture, const QImage &image, bool reload)
{
    // Without a current context the result is 0, not InvalidTexture.
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context) {
        qCritical() << "[AbstractRender::nativeLoadTexture] No current OpenGL context";
        return 0;
    }
    QOpenGLFunctions *gl = context->functions();

    // An id with no row gets a fresh one, which is how run-time textures such as TEXTURE_IMAGE
    // enter the table. A loaded row is returned as it is unless reload is set, in which case its
    // old GL texture is deleted first.
    auto it = m_textures.find(texture);
    if (it == m_textures.end()) {
        it = m_textures.insert(texture, TextureRecord());
    } else if (it->name != -1) {
        if (!reload)
            return GLuint(it->name);
        unloadTexture(texture);
    }

    GLuint name = 0;
    gl->glGenTextures(1, &name);
    if (name == 0 || name == GlInvalidValue) {
        qCritical() << "[AbstractRender::nativeLoadTexture] nativeLoadTexture fail with glGenTextures(1,&textureHandle)";
        return name;
    }

    gl->glBindTexture(GL_TEXTURE_2D, name);
    // Nearest filtering needs no mipmap levels, so filling level 0 alone makes the texture
    // complete.
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLfloat(GL_CLAMP_TO_EDGE));
    gl->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLfloat(GL_CLAMP_TO_EDGE));

    QImage upload = image;
    // Without non-power-of-two support, a 300 by 200 image is stretched to 512 by 512, ignoring
    // its aspect ratio.
    if (!m_npotSupported && !upload.isNull()) {
        const int n = nextPowerOfTwoAtLeast(qMax(upload.width(), upload.height()));
        if (upload.width() != n || upload.height() != n)
            upload = upload.scaled(n, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Converted last: smooth scaling hands back a premultiplied ARGB32 image, whose bytes
    // would reach GL as BGRA.
    upload = upload.convertToFormat(QImage::Format_RGBA8888);
    // QImage rows are padded to 4 bytes; another caller may have changed the unpacking.
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // A null image uploads a 0 by 0 texture with no data pointer.
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, upload.width(), upload.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, upload.isNull() ? nullptr : upload.constBits());

    qDebug() << "[OpenGL] 2D Texture lumetraTexture=" << int(texture) << " : OGL ID : " << name << " : "
             << image << " with size " << upload.size();

    // The anisotropy is set to the driver's maximum, and only when one of the two extensions is
    // present.
    if (hasAnisotropicFiltering(context)) {
        GLfloat maxAnisotropy = 1.0f;
        gl->glGetFloatv(GlMaxTextureMaxAnisotropy, &maxAnisotropy);
        gl->glTexParameterf(GL_TEXTURE_2D, GlTextureMaxAnisotropy, maxAnisotropy);
    }

    // The new GL name is stored in the row, so later getTexture and loadTexture calls return it
    // without reloading.
    it = m_textures.find(texture);
    it->name = int(name);
    return name;
}

void LumetraTextureLoader::unloadTexture(const LumetraTexture &texture)
{
    auto it = m_textures.find(texture);
    if (it == m_textures.end() || it->name == -1)
        return;
    // With no current context the GL texture is not deleted, but the row is still marked unloaded,
    // so the next getTexture loads it again.
    if (QOpenGLContext *context = QOpenGLContext::currentContext()) {
        GLuint name = GLuint(it->name);
        context->functions()->glDeleteTextures(1, &name);
    }
    it->name = -1;
}

// Reads the picture from the row's resource path, not from the GL texture. A path that cannot be
// read returns a null image after a critical log.
QImage LumetraTextureLoader::getTextureImage(const LumetraTexture &texture)
{
    auto it = m_textures.constFind(texture);
    if (it != m_textures.constEnd()) {
        QImage image(it->path);
        if (image.isNull())
            qCritical().noquote() << QStringLiteral("[LumetraTextureLoader::LumetraTextureLoader] Failed to load image from texture : %1")
                                         .arg(int(texture));
        return image;
    }
    // TEXTURE_PAPER_TRANSPARENT has no row and is built as a fully transparent square of the
    // texture size, 2048 by 2048 by default.
    if (texture == TEXTURE_PAPER_TRANSPARENT) {
        const int size = getTextureSize();
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }
    qWarning().noquote() << QStringLiteral("[LumetraTextureLoader::LumetraTextureLoader] No such texture [index = %1]")
                                .arg(int(texture));
    return QImage();
}
