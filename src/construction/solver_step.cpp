// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's words, one per step.
#include "construction/solver_step.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<SolverStep, const char*>, 6> kExplanations{{
    {SolverStep::WholeFace, "3 body rezu sú v jednej stene, teda rez kocky je presne táto stena"},
    {SolverStep::WholeEdge, "2 body rezu sú na hrane, teda táto hrana patrí rezu celá"},
    {SolverStep::JoinInFace, "Spojil som 2 body rezu v jednej stene"},
    {SolverStep::OppositeParallel,
     "Ďalšiu úsečku rezu som dostal tak, že som už urobil rovnobežku s rezom v protiľahlej stene"},
    {SolverStep::ExtendEdge, "Niekedy treba predĺžiť hranu kocky a úsečku patriacu rezu, čím sa získa ďalší "
                             "bod rezu (mimo kocky). Ten už stačí spojiť s iným bodom."},
    {SolverStep::Skew, "Keď žiadne 2 zadané body roviny nie sú v tej istej stene kocky, treba to riešiť "
                       "pomerne zložitým postupom, ktorý som práve ukázal. Pokračovanie je už ľahšie."},
}};
} // namespace

QString solverStepExplanation(SolverStep step) {
    for (const auto& [s, text] : kExplanations)
        if (s == step)
            return QString::fromUtf8(text);
    return {};
}

std::optional<SolverStep> solverStepFromExplanation(const QString& explanation) {
    for (const auto& [s, text] : kExplanations)
        if (explanation == QString::fromUtf8(text))
            return s;
    return std::nullopt;
}
