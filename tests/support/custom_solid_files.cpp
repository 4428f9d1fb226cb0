// SPDX-License-Identifier: GPL-3.0-or-later
#include "custom_solid_files.h"

#include <QJsonDocument>

// Builds the JSON text of a task file from the inside out: jsonPoint() writes one position,
// customSolidJson() gathers a solid's positions and faces, and taskFile() wraps that solid and the
// given points in an otherwise empty construction.
QJsonArray jsonPoint(Vector3 p) {
    return QJsonArray{p.x, p.y, p.z};
}

QJsonObject customSolidJson(const Solid& solid) {
    QJsonArray vertices, faces;
    for (const Vector3& v : solid.vertices())
        vertices.append(jsonPoint(v));
    for (int f = 0; f < solid.faceCount(); ++f) {
        QJsonArray face;
        // Faces refer to vertices by index, so the vertices array above must keep the solid's
        // order.
        for (int v : solid.faceVertices(f))
            face.append(v);
        faces.append(face);
    }
    return {{"name", "vlastne"}, {"vertices", vertices}, {"faces", faces}};
}

QByteArray taskFile(const QJsonObject& solid, const QList<QJsonObject>& given, int version) {
    QJsonArray points;
    for (const QJsonObject& p : given)
        points.append(p);
    // The construction carries its own version, 1, whatever version the file has, and givenCount
    // matches the number of section points.
    const QJsonObject construction{{"version", 1},
                                   {"givenCount", int(given.size())},
                                   {"sectionPoints", points},
                                   {"lines", QJsonArray()},
                                   {"sectionSegments", QJsonArray()},
                                   {"joined", QJsonArray()},
                                   {"steps", QJsonArray()},
                                   {"currentMark", 0}};
    QJsonObject root{{"format", "tovmar"}, {"version", version}, {"construction", construction}};
    if (version >= 2)
        root.insert("solid", solid);
    return QJsonDocument(root).toJson();
}
