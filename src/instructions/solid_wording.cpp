// SPDX-License-Identifier: GPL-3.0-or-later
#include "instructions/solid_wording.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace {
// The cube's words in the texts and the solid's (Slovak, as the texts), longest first so that a phrase wins
// over its word.
constexpr std::array<std::pair<const char*, const char*>, 3> kCubeWords{{
    {"pri každej novej kocke", "pri každej novej úlohe"},
    {"kocky", "telesa"},
    {"kocke", "telese"},
}};

// The cube's new-task button, which the texts name.
const char* const kCubeButton = "Nová kocka";
const char* const kNoParallelFaces = "(Toto teleso nemá rovnobežné steny: takú úlohu na ňom počítač nezadá.)";
// The line of the options text that speaks of the tasks solved by parallels in opposite faces.
constexpr const char* kParallelFacesWords = "protiľahlých stenách";
} // namespace

QStringList wordedForSolid(const QStringList& lines, const SolidWording& wording) {
    QStringList worded;
    for (QString line : lines) {
        line.replace(QString::fromUtf8(kCubeButton), wording.newTaskButton);
        for (const auto& [cube, solid] : kCubeWords)
            line.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(cube)),
                                            QRegularExpression::UseUnicodePropertiesOption),
                         QString::fromUtf8(solid));
        if (!wording.parallelFaces && line.contains(QString::fromUtf8(kParallelFacesWords)))
            line += QLatin1Char(' ') + QString::fromUtf8(kNoParallelFaces);
        worded << line;
    }
    return worded;
}
