// SPDX-License-Identifier: GPL-3.0-or-later
// A file's own solid: its counts bounded before anything is built, its names checked, then the solid's own
// checks (closed, planar convex faces turning outward, convex).
#include "construction/custom_solid_json.h"

#include "construction/solid_json_parts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace {
// Any convex solid of so many vertices has at most twice as many faces, less four (all of them triangles).
constexpr int kMostCustomFaces = 2 * kMostCustomVertices - 4;
// The solver keeps sets of edges as the bits of one 64-bit word.
constexpr int kMostCustomEdges = 64;
// A name longer than this is not shown whole in the reason.
constexpr int kLongestShownVertexName = 10;

QString tooMany(const char* what, qsizetype count, int most) {
    return QCoreApplication::translate("CustomSolidJson", what).arg(count).arg(most);
}

// Each a capital, then at most two digits or primes: A, B1, C'.
std::optional<std::vector<QString>> namesFromJson(const QJsonObject& json, qsizetype vertexCount,
                                                  QString* why) {
    std::vector<QString> names;
    if (!json.contains(QLatin1String("names")))
        return names;
    const std::optional<QJsonArray> list = SolidJson::array(json, "names", why);
    if (!list)
        return std::nullopt;
    if (list->size() != vertexCount) {
        *why = QCoreApplication::translate("CustomSolidJson", "počet názvov vrcholov je %1, má byť %2")
                   .arg(list->size())
                   .arg(vertexCount);
        return std::nullopt;
    }
    static const QRegularExpression kName(QStringLiteral("^[A-Z][0-9']{0,2}$"));
    QSet<QString> seen;
    for (qsizetype i = 0; i < list->size(); ++i) {
        if (!(*list)[i].isString()) {
            *why = SolidJson::wrongValue(SolidJson::item(QStringLiteral("solid.names"), i));
            return std::nullopt;
        }
        const QString name = (*list)[i].toString();
        if (!kName.match(name).hasMatch()) {
            const QString shown = name.size() > kLongestShownVertexName
                                      ? name.left(kLongestShownVertexName) + QStringLiteral("…")
                                      : name;
            *why = QCoreApplication::translate(
                       "CustomSolidJson", "názov vrcholu „%1“ nie je veľké písmeno, prípadne s jednou alebo "
                                          "dvoma číslicami či čiarkami (A, A1, A')")
                       .arg(shown);
            return std::nullopt;
        }
        if (seen.contains(name)) {
            *why = QCoreApplication::translate("CustomSolidJson", "dva vrcholy majú názov „%1“").arg(name);
            return std::nullopt;
        }
        seen.insert(name);
        names.push_back(name);
    }
    return names;
}
} // namespace

std::shared_ptr<const Solid> customSolidFromJson(const QJsonObject& json, QString* why) {
    const std::optional<QJsonArray> vertexList = SolidJson::array(json, "vertices", why);
    if (!vertexList)
        return nullptr;
    if (vertexList->size() > kMostCustomVertices) {
        *why = tooMany(QT_TRANSLATE_NOOP("CustomSolidJson", "teleso má %1 vrcholov, môže mať najviac %2"),
                       vertexList->size(), kMostCustomVertices);
        return nullptr;
    }
    std::optional<std::vector<Vector3>> vertices = SolidJson::vertices(*vertexList, why);
    if (!vertices)
        return nullptr;
    const std::optional<QJsonArray> faceList = SolidJson::array(json, "faces", why);
    if (!faceList)
        return nullptr;
    if (faceList->size() > kMostCustomFaces) {
        *why = tooMany(QT_TRANSLATE_NOOP("CustomSolidJson", "teleso má %1 stien, môže mať najviac %2"),
                       faceList->size(), kMostCustomFaces);
        return nullptr;
    }
    std::optional<std::vector<std::vector<int>>> faces = SolidJson::faces(*faceList, vertexList->size(), why);
    if (!faces)
        return nullptr;
    std::optional<std::vector<QString>> names = namesFromJson(json, vertexList->size(), why);
    if (!names)
        return nullptr;
    auto solid = std::make_shared<const Solid>(
        Solid::described(std::move(*vertices), std::move(*faces), std::move(*names)));
    if (const std::optional<QString> problem = solid->whyInvalid()) {
        *why = *problem;
        return nullptr;
    }
    if (solid->edgeCount() > kMostCustomEdges) {
        *why = tooMany(QT_TRANSLATE_NOOP("CustomSolidJson", "teleso má %1 hrán, môže mať najviac %2"),
                       solid->edgeCount(), kMostCustomEdges);
        return nullptr;
    }
    return solid;
}
