// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's words, one per step, with the name of the solid in them.
#include "construction/solver_step.h"

#include <array>
#include <utility>

namespace {
// %1 is the solid's name in the genitive ("kocky").
constexpr std::array<std::pair<SolverStep, const char*>, 8> kExplanations{{
    {SolverStep::WholeFace, "3 body rezu sú v jednej stene, teda rez %1 je presne táto stena"},
    {SolverStep::WholeEdge, "2 body rezu sú na hrane, teda táto hrana patrí rezu celá"},
    {SolverStep::JoinInFace, "Spojil som 2 body rezu v jednej stene"},
    {SolverStep::OppositeParallel,
     "Ďalšiu úsečku rezu som dostal tak, že som už urobil rovnobežku s rezom v protiľahlej stene"},
    {SolverStep::ExtendEdge, "Niekedy treba predĺžiť hranu %1 a úsečku patriacu rezu, čím sa získa ďalší "
                             "bod rezu (mimo %1). Ten už stačí spojiť s iným bodom."},
    {SolverStep::ParallelToEdge,
     "Úsečka rezu v stene je rovnobežná s hranou tejto steny, takže rovina rezu je s tou hranou rovnobežná a "
     "susednú stenu pri nej pretína v rovnobežke s ňou. Tú som viedol bodom rezu v susednej stene."},
    {SolverStep::Skew, "Keď žiadne 2 zadané body roviny nie sú v tej istej stene %1, treba to riešiť "
                       "pomerne zložitým postupom, ktorý som práve ukázal. Pokračovanie je už ľahšie."},
    {SolverStep::PlaneOfTwoEdges,
     "Dva body rezu na hranách %1 so spoločným vrcholom neležia v jednej stene. Ich spojnica leží v rovine "
     "týchto dvoch hrán, ktorá pretína rovinu protiľahlej steny v priamke cez druhé konce hrán. Kde sa tieto "
     "priamky pretnú, leží bod roviny rezu v rovine tej steny. S ďalším takým bodom určuje priamku rezu "
     "v tej rovine a predĺžením hrán z nej vychádza ďalší bod rezu."},
}};

constexpr std::array<std::pair<SolidKind, const char*>, 6> kGenitives{{
    {SolidKind::Cube, "kocky"},
    {SolidKind::Cuboid, "kvádra"},
    {SolidKind::TriangularPrism, "hranola"},
    {SolidKind::HexagonalPrism, "hranola"},
    {SolidKind::SquarePyramid, "ihlana"},
    {SolidKind::Tetrahedron, "štvorstena"},
}};
} // namespace

QString solidGenitive(SolidKind kind) {
    for (const auto& [k, word] : kGenitives)
        if (k == kind)
            return QString::fromUtf8(word);
    return {};
}

QString solverStepExplanation(SolverStep step, SolidKind kind) {
    for (const auto& [s, text] : kExplanations)
        if (s == step) {
            QString words = QString::fromUtf8(text);
            return words.contains(QLatin1String("%1")) ? words.arg(solidGenitive(kind)) : words;
        }
    return {};
}

std::optional<SolverStep> solverStepFromExplanation(const QString& explanation) {
    for (const auto& [s, text] : kExplanations)
        for (const auto& [kind, word] : kGenitives)
            if (explanation == solverStepExplanation(s, kind))
                return s;
    return std::nullopt;
}
