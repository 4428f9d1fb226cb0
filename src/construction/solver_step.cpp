// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's words, one per step, with the name of the solid in them.
#include "construction/solver_step.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {
// %1 is the solid's name in the genitive ("kocky").
constexpr std::array<std::pair<SolverStep, const char*>, 16> kExplanations{{
    {SolverStep::WholeFace,
     QT_TRANSLATE_NOOP("SolverStep", "3 body rezu sú v jednej stene, teda rez %1 je presne táto stena.")},
    {SolverStep::WholeEdge,
     QT_TRANSLATE_NOOP("SolverStep", "2 body rezu sú na hrane, teda táto hrana patrí rezu celá.")},
    {SolverStep::JoinInFace, QT_TRANSLATE_NOOP("SolverStep", "Spojil som 2 body rezu v jednej stene.")},
    {SolverStep::OppositeParallel,
     QT_TRANSLATE_NOOP("SolverStep",
                       "Ďalšiu stranu rezu som dostal ako rovnobežku so stranou rezu v protiľahlej stene "
                       "(dve rovnobežné roviny pretína tretia rovina v rovnobežných priamkach).")},
    {SolverStep::ExtendEdge,
     QT_TRANSLATE_NOOP("SolverStep",
                       "Niekedy treba predĺžiť hranu %1 a stranu rezu, ktorá leží s ňou v jednej stene; ich "
                       "priesečník je bod roviny rezu (mimo %1). Leží na priamke strany rezu, teda v rovine "
                       "rezu, a na priamke hrany, teda aj v rovine susednej steny pri tejto hrane. Ten už "
                       "stačí spojiť s bodom rezu v susednej stene.")},
    {SolverStep::ParallelToEdge,
     QT_TRANSLATE_NOOP(
         "SolverStep",
         "Úsečka rezu v stene je rovnobežná s hranou tejto steny, takže rovina rezu je s tou hranou "
         "rovnobežná a "
         "susednú stenu pri nej pretína v rovnobežke s ňou. Tú som viedol bodom rezu v susednej stene.")},
    {SolverStep::Skew,
     QT_TRANSLATE_NOOP(
         "SolverStep",
         "Získaný bod roviny rezu a zvyšný zadaný bod ležia v rovine rezu aj v rovine, ktorá obsahuje ďalšiu "
         "hranu, "
         "takže ich spojnica je priesečnicou týchto dvoch rovín; kde pretína túto hranu, leží ďalší bod "
         "rezu. "
         "Pokračovanie je už ľahšie.")},
    {SolverStep::PlaneOfTwoEdges,
     QT_TRANSLATE_NOOP(
         "SolverStep",
         "Dva body rezu na hranách %1 so spoločným vrcholom neležia v jednej stene. Ich spojnica leží v "
         "rovine "
         "týchto dvoch hrán, ktorá pretína rovinu protiľahlej steny v priamke cez druhé konce hrán. Kde sa "
         "tieto "
         "priamky pretnú, leží bod roviny rezu v rovine tej steny. S ďalším takým bodom určuje priamku rezu "
         "v tej rovine a predĺžením hrán z nej vychádza ďalší bod rezu.")},
    {SolverStep::SkewParallelInFace,
     QT_TRANSLATE_NOOP(
         "SolverStep",
         "Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina určená hranou "
         "jedného "
         "zadaného bodu a druhým zadaným bodom. Tá hrana je rovnobežná so stenou druhého bodu, a tak pomocná "
         "rovina "
         "pretína túto stenu v rovnobežke s hranou vedenej druhým bodom (rovina vedená priamkou rovnobežnou "
         "s "
         "inou "
         "rovinou ju pretína v rovnobežke s touto priamkou).")},
    {SolverStep::SkewTraceInFacePlane,
     QT_TRANSLATE_NOOP(
         "SolverStep",
         "Rovnobežka pretína hranu steny v bode pomocnej roviny, ktorý leží aj v rovine steny s tretím "
         "zadaným "
         "bodom; v tej rovine leží aj koniec hrany prvého bodu. Ich spojnica je priesečnica pomocnej roviny "
         "s rovinou tejto steny (dva spoločné body dvoch rovín určujú ich priesečnicu).")},
    {SolverStep::SkewPointInFacePlane,
     QT_TRANSLATE_NOOP("SolverStep",
                       "Priamka prvých dvoch zadaných bodov a priesečnica z predošlého kroku ležia v "
                       "pomocnej rovine a pretínajú sa v bode, ktorý patrí rovine rezu (leží na priamke "
                       "zadaných bodov) aj rovine steny s tretím bodom (leží na priesečnici).")},
    {SolverStep::SkewProjectionToBase,
     QT_TRANSLATE_NOOP(
         "SolverStep",
         "Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina cez dva zadané body "
         "rovnobežná s bočnými hranami. Podstavu pretína v priamke priemetov týchto bodov, ktoré som dostal "
         "posunutím bodov v smere bočných hrán do podstavy (rovnobežné priamky ležia v jednej rovine).")},
    {SolverStep::SkewSecondPlane,
     QT_TRANSLATE_NOOP(
         "SolverStep",
         "Druhá pomocná rovina prechádza bočnou hranou a zvyšným zadaným bodom. Podstavu pretína v priamke "
         "cez "
         "pätu tejto hrany a priemet tohto bodu (dva spoločné body dvoch rovín určujú ich priesečnicu).")},
    {SolverStep::SkewPointAbove,
     QT_TRANSLATE_NOOP("SolverStep",
                       "Priesečník oboch priamok v podstave leží v oboch pomocných rovinách, a tak aj "
                       "rovnobežka s bočnými hranami vedená ním. Tá pretína priamku dvoch zadaných bodov "
                       "prvej pomocnej roviny v bode roviny rezu (leží na priamke zadaných bodov), ktorý "
                       "leží aj v druhej pomocnej rovine (leží na tejto rovnobežke).")},
    {SolverStep::FacePlanesLine,
     QT_TRANSLATE_NOOP(
         "SolverStep",
         "Roviny dvoch stien %1, ktoré nemajú spoločnú hranu a nie sú rovnobežné, sa pretínajú v priamke. "
         "Určujú ju dva jej body, v každom z ktorých sa pretínajú dve priamky jednej roviny, jedna v rovine "
         "prvej steny a druhá v rovine druhej steny, alebo jeden taký bod a smer dvoch rovnobežných priamok, "
         "jednej v rovine prvej steny a druhej v rovine druhej steny. Tri roviny, ktoré sa po dvoch "
         "pretínajú "
         "v troch rôznych priamkach, sa pretínajú v jednom bode alebo v troch rovnobežných priamkach. "
         "Priamka "
         "rezu v rovine jednej steny preto túto priamku pretína v bode roviny rezu, ktorý leží aj v rovine "
         "druhej steny, alebo je s ňou rovnobežná, a potom je s ňou rovnobežná aj priamka rezu v rovine "
         "druhej steny.")},
    {SolverStep::AuxiliaryPlane,
     QT_TRANSLATE_NOOP(
         "SolverStep",
         "Priamka dvoch bodov roviny rezu pretína rovinu steny %1 v bode, ktorý nájde pomocná "
         "rovina vedená touto priamkou: kde jej priesečnica s rovinou steny pretína tú priamku, leží "
         "bod roviny rezu v rovine steny. S ďalším bodom rezu v tej rovine určuje priamku rezu v nej.")},
}};

// The names by which files keep the steps: English, and never changed.
constexpr std::array<std::pair<SolverStep, const char*>, 16> kStepNames{{
    {SolverStep::WholeFace, "WholeFace"},
    {SolverStep::WholeEdge, "WholeEdge"},
    {SolverStep::JoinInFace, "JoinInFace"},
    {SolverStep::OppositeParallel, "OppositeParallel"},
    {SolverStep::ExtendEdge, "ExtendEdge"},
    {SolverStep::Skew, "Skew"},
    {SolverStep::ParallelToEdge, "ParallelToEdge"},
    {SolverStep::PlaneOfTwoEdges, "PlaneOfTwoEdges"},
    {SolverStep::SkewParallelInFace, "SkewParallelInFace"},
    {SolverStep::SkewTraceInFacePlane, "SkewTraceInFacePlane"},
    {SolverStep::SkewPointInFacePlane, "SkewPointInFacePlane"},
    {SolverStep::SkewProjectionToBase, "SkewProjectionToBase"},
    {SolverStep::SkewSecondPlane, "SkewSecondPlane"},
    {SolverStep::SkewPointAbove, "SkewPointAbove"},
    {SolverStep::FacePlanesLine, "FacePlanesLine"},
    {SolverStep::AuxiliaryPlane, "AuxiliaryPlane"},
}};

} // namespace

// The row is found by its key, not by its position, because the rows do not follow the enum
// throughout: ParallelToEdge is sixth in kExplanations and seventh in SolverStep, Skew the other
// way round. Indexing the table by the enum's value would give each of these two the other's
// sentence.
QString solverStepExplanation(SolverStep step, SolidKind kind) {
    // The number of rows is part of the table's type. One row too many does not compile, but a
    // count larger than the rows fills the rest with WholeFace and a null text, so a new step
    // needs its row and the raised count together, here and in kStepNames.
    for (const auto& [s, text] : kExplanations)
        if (s == step) {
            // The table keeps the Slovak source, which QT_TRANSLATE_NOOP only marks for the
            // translation tools; the lookup happens at each call, so it follows the translator
            // installed at that moment. The context must stay the "SolverStep" of those marks, or
            // no translation is found and the source text comes back.
            const QString words = QCoreApplication::translate("SolverStep", text);
            // Only some sentences name the solid, and QString::arg warns at run time when there is
            // no place to fill. The translated words are tested, not the source, since they are
            // what arg() gets. It fills each %1: ExtendEdge has two, and both become the same
            // genitive. With "kocky", WholeFace reads "teda rez kocky je presne táto stena".
            return words.contains(QLatin1String("%1")) ? words.arg(kind.genitive()) : words;
        }
    return {};
}

// The inverse of solverStepNamed over the same table, so a step turned into its name and read back
// is the same step as long as neither a key nor a name occurs twice. The name is independent of
// the user's language, unlike the words of solverStepExplanation.
QString solverStepName(SolverStep step) {
    for (const auto& [s, name] : kStepNames)
        if (s == step)
            return QLatin1String(name);
    // A step added to the enum without a row in kStepNames ends here with a null name, which
    // solverStepNamed does not turn back into a step.
    return {};
}

// Reads a name back into its step. The whole name must match, capitals included: "Skew" gives Skew
// although six longer names begin with it, and "skew" gives nothing.
std::optional<SolverStep> solverStepNamed(QStringView name) {
    // The empty name matches no row now. It would match a row left without a text, since a null
    // Latin-1 string equals an empty one, and would then be read as WholeFace.
    for (const auto& [s, text] : kStepNames)
        if (name == QLatin1String(text))
            return s;
    // An unknown name is told apart from a step by nullopt; a default SolverStep could not do
    // that, as the value 0 is WholeFace.
    return std::nullopt;
}
