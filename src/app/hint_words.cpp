// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hint_words.h"

#include "geometry/school_names.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {
// Each rule as a teacher states it before the step is drawn: true of any convex solid, in the present tense.
constexpr std::array<std::pair<SolverStep, const char*>, 16> kRules{{
    {SolverStep::WholeFace,
     QT_TRANSLATE_NOOP(
         "Hint",
         "Ak tri body rezu, ktoré neležia na jednej priamke, ležia v jednej stene, rezom je celá stena.")},
    {SolverStep::WholeEdge,
     QT_TRANSLATE_NOOP("Hint", "Ak dva body rezu ležia na jednej hrane, celá hrana patrí rezu.")},
    {SolverStep::JoinInFace,
     QT_TRANSLATE_NOOP("Hint",
                       "Dva body rezu v jednej stene sa spoja: ich spojnica je strana rezu v tej stene.")},
    {SolverStep::OppositeParallel,
     QT_TRANSLATE_NOOP("Hint", "Dve rovnobežné roviny pretína tretia rovina v rovnobežných priamkach.")},
    {SolverStep::ExtendEdge,
     QT_TRANSLATE_NOOP("Hint",
                       "Priesečník priamky strany rezu a priamky hrany tej istej steny leží v rovine rezu "
                       "aj v rovine susednej steny pri tejto hrane.")},
    {SolverStep::Skew,
     QT_TRANSLATE_NOOP(
         "Hint", "Bod roviny rezu, ktorý dala pomocná rovina, a zadaný bod ležia v rovine rezu aj v "
                 "rovine s ďalšou hranou (v rovine steny alebo v druhej pomocnej rovine); ich spojnica je "
                 "priesečnica týchto dvoch rovín a kde pretína tú hranu, leží bod rezu.")},
    {SolverStep::ParallelToEdge,
     QT_TRANSLATE_NOOP("Hint",
                       "Rovina rezu rovnobežná s hranou pretína rovinu susednej steny pri tejto hrane v "
                       "priamke rovnobežnej s hranou.")},
    {SolverStep::PlaneOfTwoEdges,
     QT_TRANSLATE_NOOP("Hint",
                       "Spojnica dvoch bodov na dvoch hranách so spoločným vrcholom leží v rovine týchto "
                       "hrán.")},
    {SolverStep::SkewParallelInFace,
     QT_TRANSLATE_NOOP("Hint", "Rovina vedená priamkou rovnobežnou s inou rovinou pretína túto rovinu v "
                               "rovnobežke s tou priamkou.")},
    {SolverStep::SkewTraceInFacePlane,
     QT_TRANSLATE_NOOP("Hint", "Dva spoločné body dvoch rovín určujú ich priesečnicu.")},
    {SolverStep::SkewPointInFacePlane,
     QT_TRANSLATE_NOOP("Hint",
                       "Dve rôznobežné priamky jednej roviny sa pretínajú v bode, ktorý leží na oboch.")},
    {SolverStep::SkewProjectionToBase,
     QT_TRANSLATE_NOOP("Hint",
                       "Dve rovnobežné priamky ležia v jednej rovine: pomocná rovina cez dva zadané body "
                       "rovnobežná s bočnými hranami obsahuje aj ich priemety do podstavy.")},
    {SolverStep::SkewSecondPlane,
     QT_TRANSLATE_NOOP("Hint", "Dva spoločné body dvoch rovín určujú ich priesečnicu.")},
    {SolverStep::SkewPointAbove,
     QT_TRANSLATE_NOOP("Hint", "Každý bod priamky dvoch zadaných bodov leží v rovine rezu.")},
    {SolverStep::FacePlanesLine,
     QT_TRANSLATE_NOOP(
         "Hint", "Tri roviny, ktoré sa po dvoch pretínajú v troch rôznych priamkach, sa pretínajú v "
                 "jednom bode alebo v troch rovnobežných priamkach: tu rovina rezu a roviny dvoch stien "
                 "bez spoločnej hrany.")},
    {SolverStep::AuxiliaryPlane,
     QT_TRANSLATE_NOOP("Hint",
                       "Pomocná rovina vedená priamkou roviny rezu pretína rovinu steny v priamke; kde tá "
                       "pretína priamku roviny rezu, leží bod roviny rezu v rovine steny.")},
}};
} // namespace

// face is an index into the solid's faces, or -1 when the line lies in no face plane. The -1 has
// to be caught first, because faceName() is given the index just as it came.
QString whereToLook(const Solid& solid, int face) {
    if (face == -1)
        return QCoreApplication::translate("Hint",
                                           "Prvá čiara ďalšieho kroku neleží v rovine žiadnej steny.");
    // The sentence tells the user that the face is highlighted in the picture. Nothing here
    // highlights it, so the words hold only when the caller does that as well.
    return QCoreApplication::translate(
               "Hint", "Prvá čiara ďalšieho kroku leží v rovine steny %1 (na obrázku zvýraznená).")
        .arg(faceName(solid, face));
}

// Picks one of three sentences by the number of names, since the Slovak verb and noun change
// between one point and more. The names appear in the order given: K and L become "K, L".
QString pointsOnFaceWords(const Solid& solid, int face, const QStringList& names) {
    const QString faceNamed = faceName(solid, face);
    if (names.isEmpty())
        return QCoreApplication::translate("Hint", "V stene %1 ešte nie je žiadny bod rezu.").arg(faceNamed);
    // Here and below, arg() with two arguments fills both places in one pass, so a percent sign
    // inside a name cannot be mistaken for a place to fill.
    if (names.size() == 1)
        return QCoreApplication::translate("Hint", "V stene %1 leží bod rezu %2.")
            .arg(faceNamed, names.first());
    return QCoreApplication::translate("Hint", "V stene %1 ležia body rezu %2.")
        .arg(faceNamed, names.join(QStringLiteral(", ")));
}

// The table holds only source texts, marked for translation but not translated. They are
// translated here at each call, so the words follow the translator installed at that moment. The
// context "Hint" must be the same as in the table, or the lookup finds no translation.
QString ruleWords(SolverStep step) {
    // A plain search, so the order of the table does not matter. Its size is written out as 16:
    // with fewer entries the remaining pairs would hold null words.
    for (const auto& [kind, words] : kRules)
        if (kind == step)
            return QCoreApplication::translate("Hint", "Pravidlo: %1")
                .arg(QCoreApplication::translate("Hint", words));
    // Reaching this is undefined behaviour, not an empty answer: a new SolverStep value needs its
    // entry in kRules before it is passed in.
    Q_UNREACHABLE();
}

// Builds a sentence for the three kinds of step that start from a known side, and returns an empty
// string for the others or when the hint lacks a part the sentence needs. Callers must take an
// empty result as nothing to say.
QString lineWithWords(const Solid& solid, const StepHint& hint, const QStringList& names) {
    const LineWith& with = hint.with;
    if (with.from == -1)
        return {};
    // The point indices pick the names: with names K, L, M, from 0 and to 2 give "KM". value()
    // returns an empty string for an index outside the list, so a short list shortens the name
    // instead of failing.
    const QString side = names.value(with.from) + names.value(with.to);
    // Empty both when the hint has no such point and when the list has no name for it; the cases
    // that need the point then return nothing.
    const QString through = with.through == -1 ? QString() : names.value(with.through);
    switch (hint.step) {
    case SolverStep::OppositeParallel:
        if (through.isEmpty())
            return {};
        // sideDrawn decides whether KL is called a side of the section or merely a line. Each
        // wording is a whole sentence, because the Slovak endings around the name differ.
        return (with.sideDrawn
                    ? QCoreApplication::translate("Hint", "Rovnobežku so stranou rezu %1 v stene %2 vedieme "
                                                          "bodom rezu %3.")
                    : QCoreApplication::translate("Hint", "Rovnobežku s priamkou %1 v stene %2 vedieme bodom "
                                                          "rezu %3."))
            .arg(side, faceName(solid, with.sideFace), through);
    case SolverStep::ParallelToEdge:
        // Both parts are required: the edge gives the direction and the point fixes the position.
        // The test also keeps -1 from reaching edgeName().
        if (through.isEmpty() || with.edge == -1)
            return {};
        // %2 stands twice in the text and arg() fills both places with the edge's name, so three
        // arguments are enough.
        return (with.sideDrawn ? QCoreApplication::translate("Hint", "Strana rezu %1 je rovnobežná s hranou "
                                                                     "%2; rovnobežku s hranou %2 vedieme "
                                                                     "bodom rezu %3.")
                               : QCoreApplication::translate("Hint", "Priamka %1 je rovnobežná s hranou %2; "
                                                                     "rovnobežku s hranou %2 vedieme bodom "
                                                                     "rezu %3."))
            .arg(side, edgeName(solid, with.edge), through);
    case SolverStep::ExtendEdge:
        // No point is asked for here, since the side and the edge determine their meeting by
        // themselves.
        if (with.edge == -1)
            return {};
        return (with.sideDrawn
                    ? QCoreApplication::translate("Hint", "Predĺžime stranu rezu %1 a hranu %2 do ich "
                                                          "priesečníka.")
                    : QCoreApplication::translate("Hint",
                                                  "Predĺžime priamku %1 a hranu %2 do ich priesečníka."))
            .arg(side, edgeName(solid, with.edge));
    // A step kind added later also lands here and silently gets no sentence, whereas ruleWords()
    // requires an entry for it.
    default:
        return {};
    }
}
