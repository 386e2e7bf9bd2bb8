// Pen model generator: the ballpoint pen as two lathed meshes in centimetres, modelled along
// +z with the point at the origin (the tip up to z 0.47, the body from there to 15.06, with
// a clip), every face a triangle whose corners carry position, texture-coordinate and normal
// indices; and the body's 1024 x 1024 albedo picture, whose bottom row is the tip end.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>
#include <QVector3D>
#include <QVector>

#include <cmath>
#include <functional>

namespace {

constexpr double TipTop = 0.47;
constexpr double BodyTop = 15.06;

struct Mesh {
    QVector<QVector3D> positions;
    QVector<QPointF> uvs;
    QVector<QVector3D> normals;
    // Corner indices, 0-based: position, texture coordinate, normal.
    struct Corner {
        int v, t, n;
    };
    QVector<Corner> corners; // three per triangle
};

struct ProfilePoint {
    double z, r;
};

// Turns a profile (z rising) around the z axis. Positions are shared around each ring; the
// texture seam gets its own column of coordinates. uv maps (angle fraction, z) to the picture.
void lathe(Mesh &mesh, const QVector<ProfilePoint> &profile, int segments,
           const std::function<QPointF(double, double)> &uv)
{
    const int first = mesh.positions.size();
    const int firstUv = mesh.uvs.size();
    const int firstNormal = mesh.normals.size();
    const int rings = profile.size();
    for (int i = 0; i < rings; ++i) {
        // Normal from the profile slope, averaged over the neighbouring edges.
        const ProfilePoint &a = profile[std::max(0, i - 1)];
        const ProfilePoint &b = profile[std::min(rings - 1, i + 1)];
        const double dz = b.z - a.z, dr = b.r - a.r;
        const double len = std::hypot(dz, dr);
        const double nr = dz / len, nz = -dr / len;
        for (int s = 0; s < segments; ++s) {
            const double angle = 2 * M_PI * s / segments;
            mesh.positions << QVector3D(float(profile[i].r * std::cos(angle)), float(profile[i].r * std::sin(angle)),
                                        float(profile[i].z));
            mesh.normals << QVector3D(float(nr * std::cos(angle)), float(nr * std::sin(angle)), float(nz)).normalized();
        }
        for (int s = 0; s <= segments; ++s)
            mesh.uvs << uv(double(s) / segments, profile[i].z);
    }
    for (int i = 0; i + 1 < rings; ++i) {
        for (int s = 0; s < segments; ++s) {
            const int s1 = (s + 1) % segments;
            const int p00 = first + i * segments + s, p01 = first + i * segments + s1;
            const int p10 = first + (i + 1) * segments + s, p11 = first + (i + 1) * segments + s1;
            const int t00 = firstUv + i * (segments + 1) + s, t01 = t00 + 1;
            const int t10 = firstUv + (i + 1) * (segments + 1) + s, t11 = t10 + 1;
            const int n00 = firstNormal + (p00 - first), n01 = firstNormal + (p01 - first);
            const int n10 = firstNormal + (p10 - first), n11 = firstNormal + (p11 - first);
            if (profile[i].r > 0)
                mesh.corners << Mesh::Corner{p00, t00, n00} << Mesh::Corner{p01, t01, n01}
                             << Mesh::Corner{p11, t11, n11};
            if (profile[i + 1].r > 0 || profile[i].r <= 0)
                mesh.corners << Mesh::Corner{p00, t00, n00} << Mesh::Corner{p11, t11, n11}
                             << Mesh::Corner{p10, t10, n10};
        }
    }
}

// Closes a ring with a fan around one new centre position.
void cap(Mesh &mesh, int ringStart, int segments, QVector3D centre, QVector3D normal, QPointF uv, bool facingUp)
{
    const int c = mesh.positions.size();
    mesh.positions << centre;
    const int t = mesh.uvs.size();
    mesh.uvs << uv;
    const int n = mesh.normals.size();
    mesh.normals << normal;
    for (int s = 0; s < segments; ++s) {
        const int a = ringStart + s, b = ringStart + (s + 1) % segments;
        if (facingUp)
            mesh.corners << Mesh::Corner{a, t, n} << Mesh::Corner{b, t, n} << Mesh::Corner{c, t, n};
        else
            mesh.corners << Mesh::Corner{b, t, n} << Mesh::Corner{a, t, n} << Mesh::Corner{c, t, n};
    }
}

// An axis-aligned box with flat faces (the clip), texture coordinates in the clip's strip.
void box(Mesh &mesh, QVector3D lo, QVector3D hi, QPointF uvLo, QPointF uvHi)
{
    const int p = mesh.positions.size();
    for (int i = 0; i < 8; ++i)
        mesh.positions << QVector3D((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
    const int t = mesh.uvs.size();
    mesh.uvs << uvLo << QPointF(uvHi.x(), uvLo.y()) << uvHi << QPointF(uvLo.x(), uvHi.y());
    const int n = mesh.normals.size();
    mesh.normals << QVector3D(-1, 0, 0) << QVector3D(1, 0, 0) << QVector3D(0, -1, 0) << QVector3D(0, 1, 0)
                 << QVector3D(0, 0, -1) << QVector3D(0, 0, 1);
    // Each face: four corners counter-clockwise seen from outside, and its normal.
    const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (int f = 0; f < 6; ++f) {
        const int *q = faces[f];
        mesh.corners << Mesh::Corner{p + q[0], t, n + f} << Mesh::Corner{p + q[1], t + 1, n + f}
                     << Mesh::Corner{p + q[2], t + 2, n + f};
        mesh.corners << Mesh::Corner{p + q[0], t, n + f} << Mesh::Corner{p + q[2], t + 2, n + f}
                     << Mesh::Corner{p + q[3], t + 3, n + f};
    }
}

bool writeObj(const Mesh &mesh, const QString &path, const QString &mtlName, const QString &group)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(6);
    out << "# Ballpoint pen, centimetres, modelled along +z with the point at the origin.\n";
    out << "mtllib " << mtlName << "\n";
    for (const QVector3D &v : mesh.positions)
        out << "v " << v.x() << " " << v.y() << " " << v.z() << "\n";
    for (const QPointF &t : mesh.uvs)
        out << "vt " << t.x() << " " << t.y() << "\n";
    for (const QVector3D &n : mesh.normals)
        out << "vn " << n.x() << " " << n.y() << " " << n.z() << "\n";
    out << "g " << group << "\n";
    out << "usemtl blinn5SG\n";
    for (int i = 0; i + 2 < mesh.corners.size(); i += 3) {
        out << "f";
        for (int k = 0; k < 3; ++k) {
            const Mesh::Corner &c = mesh.corners[i + k];
            out << " " << c.v + 1 << "/" << c.t + 1 << "/" << c.n + 1;
        }
        out << "\n";
    }
    return out.status() == QTextStream::Ok;
}

bool writeMtl(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "newmtl blinn5SG\n"
           "illum 4\n"
           "Kd 1.00 1.00 1.00\n"
           "Ka 0.00 0.00 0.00\n"
           "Tf 1.00 1.00 1.00\n"
           "map_Kd ballpoint3D_body_albedo.png\n"
           "Ni 1.00\n"
           "Ks 0.50 0.50 0.50\n";
    return out.status() == QTextStream::Ok;
}

// Picture rows: the bottom row is the tip end (v 0), the top row the body's top (v 1).
double bodyV(double z) { return (z - TipTop) / (BodyTop - TipTop); }

Mesh tipMesh()
{
    // The writing point: a cone of ten rings of twenty around one apex (201 positions,
    // 380 triangles). Its texture coordinates sit in the metal band's small area.
    Mesh mesh;
    mesh.positions << QVector3D(0, 0, 0);
    mesh.uvs << QPointF(0.5, 0.985);
    mesh.normals << QVector3D(0, 0, -1);
    QVector<ProfilePoint> profile;
    for (int i = 1; i <= 10; ++i) {
        const double t = i / 10.0;
        // A rounded point that opens into the cone.
        profile << ProfilePoint{TipTop * t, 0.30 * std::pow(t, 0.8)};
    }
    lathe(mesh, profile, 20, [](double u, double z) { return QPointF(0.45 + 0.1 * u, 0.975 + 0.02 * z / TipTop); });
    for (int s = 0; s < 20; ++s) {
        const int a = 1 + s, b = 1 + (s + 1) % 20;
        // Normals of the first ring; texture coordinate of the apex.
        mesh.corners << Mesh::Corner{0, 0, 0} << Mesh::Corner{b, 0, 1 + (b - 1)} << Mesh::Corner{a, 0, 1 + (a - 1)};
    }
    return mesh;
}

Mesh bodyMesh()
{
    const QVector<ProfilePoint> profile = {
        {0.47, 0.30}, {0.60, 0.36}, {0.80, 0.41}, {1.00, 0.44}, {1.20, 0.45}, {1.25, 0.47}, {1.60, 0.47},
        {2.00, 0.47}, {2.40, 0.47}, {2.80, 0.47}, {3.20, 0.47}, {3.60, 0.47}, {4.00, 0.47}, {4.05, 0.45},
        {4.20, 0.45}, {4.25, 0.50}, {4.45, 0.50}, {4.50, 0.49}, {6.00, 0.49}, {8.00, 0.49}, {10.0, 0.49},
        {12.0, 0.49}, {13.40, 0.49}, {13.45, 0.50}, {13.70, 0.50}, {13.75, 0.47}, {14.40, 0.46}, {14.80, 0.42},
        {14.95, 0.34}, {15.03, 0.22}, {15.06, 0.10}};
    Mesh mesh;
    constexpr int Segments = 32;
    lathe(mesh, profile, Segments, [](double u, double z) { return QPointF(u, bodyV(z)); });
    const int lastRing = (profile.size() - 1) * Segments;
    cap(mesh, lastRing, Segments, QVector3D(0, 0, float(BodyTop)), QVector3D(0, 0, 1), QPointF(0.5, 1.0), true);
    cap(mesh, 0, Segments, QVector3D(0, 0, float(TipTop)), QVector3D(0, 0, -1), QPointF(0.5, 0.0), false);
    // The clip along +x, over the upper barrel.
    box(mesh, QVector3D(0.47f, -0.12f, 10.2f), QVector3D(0.58f, 0.12f, 14.6f), QPointF(0.97, bodyV(10.2)),
        QPointF(0.99, bodyV(14.6)));
    return mesh;
}

QImage albedo()
{
    constexpr int Side = 1024;
    QImage image(Side, Side, QImage::Format_RGB888);
    QPainter p(&image);
    const auto row = [](double z) { return (1.0 - bodyV(z)) * (Side - 1); };
    // Barrel: deep blue, lit from one side around the circumference (u runs along x).
    QLinearGradient barrel(0, 0, Side, 0);
    barrel.setColorAt(0.0, QColor(18, 40, 92));
    barrel.setColorAt(0.25, QColor(60, 98, 176));
    barrel.setColorAt(0.5, QColor(20, 44, 100));
    barrel.setColorAt(0.75, QColor(10, 24, 60));
    barrel.setColorAt(1.0, QColor(18, 40, 92));
    p.fillRect(image.rect(), barrel);
    // Metal bands: the cone collar, the ring above the grip and the top cap.
    QLinearGradient metal(0, 0, Side, 0);
    metal.setColorAt(0.0, QColor(150, 150, 156));
    metal.setColorAt(0.25, QColor(235, 235, 240));
    metal.setColorAt(0.5, QColor(140, 140, 146));
    metal.setColorAt(0.75, QColor(90, 90, 96));
    metal.setColorAt(1.0, QColor(150, 150, 156));
    const auto band = [&](double z0, double z1, const QBrush &brush) {
        p.fillRect(QRectF(0, row(z1), Side, row(z0) - row(z1)), brush);
    };
    band(0.47, 1.22, metal);
    band(4.2, 4.5, metal);
    band(13.42, 15.06, metal);
    // Grip: dark rubber with rows of raised dots.
    QLinearGradient rubber(0, 0, Side, 0);
    rubber.setColorAt(0.0, QColor(34, 34, 38));
    rubber.setColorAt(0.25, QColor(70, 70, 76));
    rubber.setColorAt(0.5, QColor(32, 32, 36));
    rubber.setColorAt(1.0, QColor(34, 34, 38));
    band(1.22, 4.2, rubber);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 18));
    for (int j = 0; j < 13; ++j)
        for (int k = 0; k < 32; ++k)
            p.drawEllipse(QPointF((k + 0.5 + (j % 2) * 0.5) * Side / 32.0, row(1.4 + 0.2 * j)), 5.0, 5.0);
    // Clip strip (its texture coordinates) in polished metal.
    p.fillRect(QRectF(0.97 * Side, row(14.6), 0.02 * Side, row(10.2) - row(14.6)), QColor(210, 210, 216));
    // Fine edge lines where the parts meet.
    p.setPen(QPen(QColor(8, 8, 10), 2));
    for (double z : {1.22, 4.2, 4.5, 13.42})
        p.drawLine(QPointF(0, row(z)), QPointF(Side, row(z)));
    p.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: lumetra_pengen <resources folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("meshes")) || !out.mkpath(QStringLiteral("textures/pens")))
        return 1;
    bool ok = true;
    ok &= writeObj(tipMesh(), out.filePath(QStringLiteral("meshes/ballpoint3D_tip.obj")),
                   QStringLiteral("ballpoint3D_tip.mtl"), QStringLiteral("tip"));
    ok &= writeObj(bodyMesh(), out.filePath(QStringLiteral("meshes/ballpoint3D_body.obj")),
                   QStringLiteral("ballpoint3D_body.mtl"), QStringLiteral("body"));
    ok &= writeMtl(out.filePath(QStringLiteral("meshes/ballpoint3D_tip.mtl")));
    ok &= writeMtl(out.filePath(QStringLiteral("meshes/ballpoint3D_body.mtl")));
    ok &= albedo().save(out.filePath(QStringLiteral("textures/pens/ballpoint3D_body_albedo.png")), "png");
    if (!ok)
        QTextStream(stderr) << "lumetra_pengen: could not write every file\n";
    return ok ? 0 : 1;
}
