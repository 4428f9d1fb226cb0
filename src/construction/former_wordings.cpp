// SPDX-License-Identifier: GPL-3.0-or-later
// Files of format 1 (the construction's own version) kept each step as its Slovak sentence. Every sentence
// that earlier versions wrote is here, in one place, so that the words the program says now may change
// without a file of theirs being refused.
#include "construction/former_wordings.h"

#include <array>
#include <utility>

namespace {
// %1 is the solid's name in the genitive, as kFormerGenitives writes it. A sentence that ended without a
// full stop was also written without it.
constexpr std::array<std::pair<SolverStep, const char*>, 19> kFormerSolverWords{{
    {SolverStep::WholeFace, "3 body rezu sú v jednej stene, teda rez %1 je presne táto stena."},
    {SolverStep::WholeEdge, "2 body rezu sú na hrane, teda táto hrana patrí rezu celá."},
    {SolverStep::JoinInFace, "Spojil som 2 body rezu v jednej stene."},
    {SolverStep::OppositeParallel, "Ďalšiu úsečku rezu som dostal tak, že som už urobil rovnobežku s rezom v "
                                   "protiľahlej stene (dve rovnobežné roviny pretína tretia rovina v "
                                   "rovnobežných priamkach)."},
    {SolverStep::ExtendEdge, "Niekedy treba predĺžiť hranu %1 a úsečku patriacu rezu, čím sa získa "
                             "ďalší bod rezu (mimo %1): tri roviny bez spoločnej priamky sa pretínajú v "
                             "jednom bode. Ten už stačí spojiť s iným bodom."},
    {SolverStep::ParallelToEdge, "Úsečka rezu v stene je rovnobežná s hranou tejto steny, takže rovina rezu "
                                 "je s tou hranou rovnobežná a susednú stenu pri nej pretína v rovnobežke s "
                                 "ňou. Tú som viedol bodom rezu v susednej stene."},
    {SolverStep::Skew, "Získaný bod roviny rezu a tretí zadaný bod ležia v rovine rezu aj v rovine, "
                       "ktorá obsahuje ďalšiu hranu, takže ich spojnica je priesečnicou týchto "
                       "dvoch rovín; kde pretína túto hranu, leží ďalší bod rezu. Pokračovanie "
                       "je už ľahšie."},
    {SolverStep::PlaneOfTwoEdges, "Dva body rezu na hranách %1 so spoločným vrcholom neležia v jednej stene. "
                                  "Ich spojnica leží v rovine týchto dvoch hrán, ktorá pretína rovinu "
                                  "protiľahlej steny v priamke cez druhé konce hrán. Kde sa tieto priamky "
                                  "pretnú, leží bod roviny rezu v rovine tej steny. S ďalším takým bodom "
                                  "určuje priamku rezu v tej rovine a predĺžením hrán z nej vychádza ďalší "
                                  "bod rezu."},
    {SolverStep::SkewParallelInFace,
     "Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná "
     "rovina určená hranou jedného zadaného bodu a druhým zadaným bodom. Tá "
     "hrana je rovnobežná so stenou druhého bodu, a tak pomocná rovina pretína "
     "túto stenu v rovnobežke s hranou vedenej druhým bodom (rovina vedená "
     "priamkou rovnobežnou s inou rovinou ju pretína v rovnobežke s touto "
     "priamkou)."},
    {SolverStep::SkewTraceInFacePlane,
     "Rovnobežka pretína hranu steny v bode pomocnej roviny, ktorý leží aj v "
     "rovine steny s tretím zadaným bodom; v tej rovine leží aj koniec hrany "
     "prvého bodu. Ich spojnica je priesečnica pomocnej roviny s rovinou tejto steny "
     "(dva spoločné body dvoch rovín určujú ich priesečnicu)."},
    {SolverStep::SkewPointInFacePlane,
     "Priamka prvých dvoch zadaných bodov leží v rovine rezu aj v pomocnej rovine, "
     "preto pretína priesečnicu z predošlého kroku v bode, ktorý patrí rovine "
     "rezu aj rovine steny s tretím bodom (tri roviny bez spoločnej priamky sa "
     "pretínajú v jednom bode)."},
    {SolverStep::SkewProjectionToBase,
     "Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná "
     "rovina cez dva zadané body rovnobežná s bočnými hranami. Podstavu pretína "
     "v priamke priemetov týchto bodov, ktoré som dostal posunutím bodov v smere "
     "bočných hrán do podstavy (rovnobežné priamky ležia v jednej rovine)."},
    {SolverStep::SkewSecondPlane,
     "Druhá pomocná rovina prechádza bočnou hranou a tretím zadaným bodom. "
     "Podstavu pretína v priamke cez pätu tejto hrany a priemet tretieho bodu (dva "
     "spoločné body dvoch rovín určujú ich priesečnicu)."},
    {SolverStep::SkewPointAbove, "Priesečník oboch priamok v podstave leží v oboch pomocných rovinách, a tak "
                                 "aj rovnobežka s bočnými hranami vedená ním. Tá pretína priamku dvoch "
                                 "zadaných bodov prvej pomocnej roviny v bode roviny rezu, ktorý leží aj v "
                                 "druhej pomocnej rovine (tri roviny bez spoločnej priamky sa pretínajú v "
                                 "jednom bode)."},
    {SolverStep::FacePlanesLine, "Roviny dvoch stien %1, ktoré nemajú spoločnú hranu a nie sú rovnobežné, "
                                 "sa pretínajú v priamke. Určujú ju dva jej body: v každom sa pretínajú dve "
                                 "priamky jednej roviny, z ktorých jedna leží v rovine prvej steny a druhá v "
                                 "rovine druhej steny. Kde túto priamku pretína priamka rezu v rovine jednej "
                                 "steny, leží bod roviny rezu aj v rovine druhej steny."},
    {SolverStep::AuxiliaryPlane,
     "Priamka dvoch bodov roviny rezu pretína rovinu steny %1 v bode, ktorý nájde "
     "pomocná rovina vedená touto priamkou: kde jej priesečnica s rovinou steny "
     "pretína tú priamku, leží bod roviny rezu v rovine steny. S ďalším bodom "
     "rezu v tej rovine určuje priamku rezu v nej."},
    {SolverStep::OppositeParallel, "Ďalšiu úsečku rezu som dostal tak, že som už urobil rovnobežku s rezom v "
                                   "protiľahlej stene"},
    {SolverStep::ExtendEdge, "Niekedy treba predĺžiť hranu %1 a úsečku patriacu rezu, čím sa získa "
                             "ďalší bod rezu (mimo %1). Ten už stačí spojiť s iným bodom."},
    {SolverStep::Skew, "Keď žiadne 2 zadané body roviny nie sú v tej istej stene %1, treba to "
                       "riešiť pomerne zložitým postupom, ktorý som práve ukázal. Pokračovanie "
                       "je už ľahšie."},
}};

// One of these fills %1 in a sentence of the solver table: with "kocky" the WholeFace entry reads
// "teda rez kocky je presne táto stena". The lookup tries them all, because the stored words carry
// no separate mark of their solid. The array's size is written out, so a sixth form needs the
// count raised too; a count larger than the list would leave null pointers at its end.
constexpr std::array<const char*, 5> kFormerGenitives{"kocky", "kvádra", "hranola", "ihlana", "štvorstena"};

// A user's sentences as earlier versions wrote them, and as this one says them.
constexpr std::pair<const char*, const char*> kFormerUserSentences[] = {
    {"Označený bod rezu vo vrchole kocky", "Označený bod rezu vo vrchole"},
    {"Označený bod rezu vo vrchole kocky, spojený úsečkou s predchádzajúcim",
     "Označený bod rezu vo vrchole, spojený úsečkou s predchádzajúcim"},
};
} // namespace

// Rebuilds every sentence the table can yield and compares it whole with the stored words, at most
// 19 entries times 5 genitives, or 95 candidates. Nothing is parsed out of the words, so the solid
// they name is not reported, nor checked against the solid of the file. The table's texts work as
// keys: changing a letter or a space in one stops the sentences stored in that form from being
// recognised.
std::optional<SolverStep> solverStepFromFormerWords(const QString& words) {
    // A step may stand in the table more than once: OppositeParallel, ExtendEdge and Skew each
    // have a longer and a shorter wording. That is why this walks a list of pairs by text instead
    // of looking a step up, and why a further wording of a step is simply one more pair.
    for (const auto& [step, text] : kFormerSolverWords)
        for (const char* genitive : kFormerGenitives) {
            // The literals hold Slovak letters outside ASCII, so they are decoded as UTF-8 before
            // they meet the stored text. Only a sentence with a %1 goes through arg, since Qt
            // warns when the marker is absent; one without it, such as JoinInFace, is compared in
            // the same form for each genitive. Where %1 occurs twice, as in ExtendEdge, one arg
            // call fills both places with the same word.
            const QString sentence = QString::fromUtf8(text);
            const QString written =
                sentence.contains(QLatin1String("%1")) ? sentence.arg(QString::fromUtf8(genitive)) : sentence;
            // The second comparison accepts words that lack only the closing full stop: "Spojil
            // som 2 body rezu v jednej stene" plus a stop equals the JoinInFace entry. It works in
            // that direction alone, so a table entry without a stop does not match words that have
            // one.
            if (words == written || words + QLatin1Char('.') == written)
                return step;
        }
    // Reached by empty words too, as a lone full stop equals no entry.
    return std::nullopt;
}

// Translates by exact match, with no allowance for a missing full stop. No current sentence is
// also listed as a former one, so passing a result through again leaves it as it is; a new pair
// should keep that so.
QString currentUserSentence(const QString& stored) {
    // The first former sentence is the beginning of the second, so equality matters here: a prefix
    // test would cut "spojený úsečkou s predchádzajúcim" off the longer one.
    for (const auto& [former, current] : kFormerUserSentences)
        if (stored == QString::fromUtf8(former))
            return QString::fromUtf8(current);
    // Words outside the table, empty ones included, come back untouched, so the caller cannot tell
    // from the result whether a sentence was known.
    return stored;
}
