// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of a construction's JSON, field by field: each read checks its value and the first failure is
// kept with the path of the field it names. Only construction_json.cpp includes it.
#pragma once

#include "construction/former_wordings.h"
#include "construction/located_point.h"
#include "construction/step_description.h"

#include "geometry/tolerances.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

// Where a value sits in the document ("lines[2].parallelTo.kind"), spelt out only for a message: a file of
// hundreds of lines would otherwise spend most of its reading on paths that nobody sees.
class FieldPath {
  public:
    FieldPath(const char* name) : m_list(name) {}
    FieldPath(const char* list, qsizetype index, const char* field = nullptr)
        : m_list(list), m_index(index), m_field(field) {}
    // The same path one field deeper.
    FieldPath then(const char* field) const {
        FieldPath deeper = *this;
        deeper.m_subfield = field;
        return deeper;
    }
    QString text() const {
        QString path = QLatin1String(m_list);
        if (m_index >= 0)
            path += QStringLiteral("[%1]").arg(m_index);
        for (const char* f : {m_field, m_subfield})
            if (f)
                path += QLatin1Char('.') + QLatin1String(f);
        return path;
    }

  private:
    const char* m_list;
    qsizetype m_index = -1;
    const char* m_field = nullptr;
    const char* m_subfield = nullptr;
};

// Reads with a path for the messages ("lines[2].a"); the first failure is kept and later reads do nothing.
class JsonReader {
  public:
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    void fail(const QString& why) {
        if (!failed())
            m_error = why;
    }
    void missing(const FieldPath& path) {
        fail(QCoreApplication::translate("ConstructionJson", "chýba údaj „%1“").arg(path.text()));
    }
    void outOfRange(const FieldPath& path) {
        fail(QCoreApplication::translate("ConstructionJson", "údaj „%1“ má nesprávnu hodnotu")
                 .arg(path.text()));
    }

    // Names are the literals of this file, looked up without making a QString of each.
    QJsonValue field(const QJsonObject& object, const char* name, const FieldPath& path) {
        const QJsonValue v = object.value(QLatin1StringView(name));
        if (v.isUndefined())
            missing(path);
        return v;
    }
    int integer(const QJsonObject& object, const char* name, const FieldPath& path, int low, int high) {
        const QJsonValue v = field(object, name, path);
        if (failed())
            return low;
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::floor(d) || d < low || d > high) {
            outOfRange(path);
            return low;
        }
        return int(d);
    }
    // A field that files of earlier versions did not write: `absent` where it is missing.
    int optionalInteger(const QJsonObject& object, const char* name, const FieldPath& path, int low, int high,
                        int absent) {
        return object.contains(QLatin1StringView(name)) ? integer(object, name, path, low, high) : absent;
    }
    QJsonArray array(const QJsonObject& object, const char* name, const FieldPath& path) {
        const QJsonValue v = field(object, name, path);
        if (!failed() && !v.isArray())
            outOfRange(path);
        return v.toArray();
    }
    QJsonObject object(const QJsonValue& v, const FieldPath& path) {
        if (!failed() && !v.isObject())
            outOfRange(path);
        return v.toObject();
    }
    double coordinate(const QJsonValue& v, const FieldPath& path) {
        if (!v.isDouble() || !std::isfinite(v.toDouble()) ||
            std::fabs(v.toDouble()) > Tolerance::kFarthestInFile) {
            outOfRange(path);
            return 0;
        }
        return v.toDouble();
    }
    Vector3 vector(const QJsonObject& object, const char* name, const FieldPath& path) {
        const QJsonArray a = array(object, name, path);
        if (failed())
            return {};
        if (a.size() != 3) {
            outOfRange(path);
            return {};
        }
        return {coordinate(a[0], path), coordinate(a[1], path), coordinate(a[2], path)};
    }
    template <typename Enum, size_t N>
    Enum name(const QJsonObject& object, const char* field, const FieldPath& path,
              const std::array<std::pair<Enum, const char*>, N>& names) {
        const QJsonValue v = this->field(object, field, path);
        if (failed())
            return names[0].first;
        for (const auto& [value, text] : names)
            if (v.toString() == QLatin1String(text))
                return value;
        outOfRange(path);
        return names[0].first;
    }

    // A solver step by its name ("rule"), or in a format 1 file by its words ("explanation"), which no
    // version changes: anything else is refused.
    SolverStep solverStep(const QJsonObject& object, const char* list, qsizetype i, bool byName) {
        const char* key = byName ? "rule" : "explanation";
        const FieldPath path(list, i, key);
        const QJsonValue value = field(object, key, path);
        if (failed())
            return {};
        const std::optional<SolverStep> step =
            byName ? solverStepNamed(value.toString()) : solverStepFromFormerWords(value.toString());
        if (!value.isString() || !step) {
            outOfRange(path);
            return {};
        }
        return *step;
    }

    // A user's step by the name of its action ("action"), by its words where no action of ours says them,
    // or in a format 1 file by its words as that version wrote them.
    QString userSentence(const QJsonObject& object, qsizetype i, bool byName) {
        if (byName && object.contains("action")) {
            const FieldPath path("steps", i, "action");
            const QString sentence = userActionSentence(object.value("action").toString());
            if (sentence.isNull())
                outOfRange(path);
            return sentence;
        }
        const FieldPath path("steps", i, "explanation");
        const QJsonValue explanation = field(object, "explanation", path);
        if (!failed() && !explanation.isString())
            outOfRange(path);
        return byName ? explanation.toString() : currentUserSentence(explanation.toString());
    }

    // Given point i stated by its position alone, on its vertex or edge.
    SectionPoint located(const Solid& solid, Vector3 position, int i) {
        const std::optional<SectionPoint> point = locatedGivenPoint(solid, position);
        if (!point)
            fail(QCoreApplication::translate("ConstructionJson",
                                             "zadaný bod %1 nie je vo vrchole ani na hrane telesa")
                     .arg(i + 1));
        return point.value_or(SectionPoint{position, {}});
    }

  private:
    QString m_error;
};

inline FieldPath item(const char* list, qsizetype i, const char* field = nullptr) {
    return FieldPath(list, i, field);
}
