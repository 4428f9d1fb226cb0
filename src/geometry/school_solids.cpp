// SPDX-License-Identifier: GPL-3.0-or-later
// The school's solids, each described once: every list of solids in the program is made from this table.
#include "geometry/solid_builders.h"
#include "geometry/solid_shape.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {
// The context of each lookup in translated(). It must stay the same text as the first argument of
// the QT_TRANSLATE_NOOP marks below, which is written out there because Qt's extraction tool reads
// literals; with another text the lookups would miss and show the Slovak source words.
constexpr const char* kWordsContext = "SolidWords";

// In the menu's order, the cube first: it is the default. Each row's line opens with "{.name = ": the CMake
// tests read the names from there.
const std::array<SolidDescription, 10> kSchoolSolids{{
    {.name = "kocka",
     .dimensionCount = 1,
     .defaultDimensions = {20, 0, 0},
     // Numbered by the bits of the coordinates, as the program's cube always was.
     .make =
         [](const SolidDimensions& d) {
             // The corner lies half an edge back on each axis, which centres the cube at the
             // origin: edge 20 gives the corner (-10, -10, -10) and coordinates of -10 or 10.
             // Character v of vertexNames belongs to vertex v, so the odd vertices 3, 1, 5, 7,
             // those of larger x, are A, B, C, D.
             return Solid::cube({-d[0] / 2, -d[0] / 2, -d[0] / 2}, d[0]);
         },
     .vertexNames = "FBEAGCHD",
     .words = {QT_TRANSLATE_NOOP("SolidWords", "Kocka"), QT_TRANSLATE_NOOP("SolidWords", "Nová kocka"),
               QT_TRANSLATE_NOOP("SolidWords", "kocky"), QT_TRANSLATE_NOOP("SolidWords", "kocka"),
               QT_TRANSLATE_NOOP("SolidWords", "kocky s hranou dĺžky %1")}},
    {.name = "kvader",
     .dimensionCount = 3,
     .defaultDimensions = {24, 16, 12},
     // AB runs along q from the left corner to the front one, BC along p: as the cube's.
     .make =
         [](const SolidDimensions& d) {
             // The first dimension is the length of AB, the second that of BC, the third the
             // height. The defaults 24, 16, 12 give the corners (-8, 12), (-8, -12), (8, -12), (8,
             // 12): AB is 24 long and BC 16. The order of the corners must match vertexNames.
             return prism(
                 {{-d[1] / 2, d[0] / 2}, {-d[1] / 2, -d[0] / 2}, {d[1] / 2, -d[0] / 2}, {d[1] / 2, d[0] / 2}},
                 d[2]);
         },
     .vertexNames = "ABCDEFGH",
     .words = {QT_TRANSLATE_NOOP("SolidWords", "Kváder"), QT_TRANSLATE_NOOP("SolidWords", "Nový kváder"),
               QT_TRANSLATE_NOOP("SolidWords", "kvádra"), QT_TRANSLATE_NOOP("SolidWords", "kváder"),
               QT_TRANSLATE_NOOP("SolidWords", "kvádra s hranami dĺžok %1, %2, %3")},
     .dimensionsAsked = true},
    {.name = "hranol3",
     .dimensionCount = 2,
     .defaultDimensions = {22, 20, 0},
     .make = [](const SolidDimensions& d) { return prism(regularPolygon(3, d[0]), d[1]); },
     .vertexNames = "ABCDEF",
     .words = {QT_TRANSLATE_NOOP("SolidWords", "Pravidelný trojboký hranol"),
               QT_TRANSLATE_NOOP("SolidWords", "Nový hranol"), QT_TRANSLATE_NOOP("SolidWords", "hranola"),
               QT_TRANSLATE_NOOP("SolidWords", "trojboký hranol"),
               QT_TRANSLATE_NOOP(
                   "SolidWords",
                   "pravidelného trojbokého hranola s podstavnou hranou dĺžky %1 a výškou %2")}},
    {.name = "hranol5",
     .dimensionCount = 2,
     .defaultDimensions = {13, 20, 0},
     .make = [](const SolidDimensions& d) { return prism(regularPolygon(5, d[0]), d[1]); },
     .vertexNames = "ABCDEFGHIJ",
     .words = {QT_TRANSLATE_NOOP("SolidWords", "Pravidelný päťboký hranol"),
               QT_TRANSLATE_NOOP("SolidWords", "Nový hranol"), QT_TRANSLATE_NOOP("SolidWords", "hranola"),
               QT_TRANSLATE_NOOP("SolidWords", "päťboký hranol"),
               QT_TRANSLATE_NOOP("SolidWords",
                                 "pravidelného päťbokého hranola s podstavnou hranou dĺžky %1 a výškou %2")}},
    {.name = "hranol6",
     .dimensionCount = 2,
     .defaultDimensions = {11, 20, 0},
     .make = [](const SolidDimensions& d) { return prism(regularPolygon(6, d[0]), d[1]); },
     .vertexNames = "ABCDEFGHIJKL",
     .words = {QT_TRANSLATE_NOOP("SolidWords", "Pravidelný šesťboký hranol"),
               QT_TRANSLATE_NOOP("SolidWords", "Nový hranol"), QT_TRANSLATE_NOOP("SolidWords", "hranola"),
               QT_TRANSLATE_NOOP("SolidWords", "šesťboký hranol"),
               QT_TRANSLATE_NOOP(
                   "SolidWords",
                   "pravidelného šesťbokého hranola s podstavnou hranou dĺžky %1 a výškou %2")}},
    // Higher than the regular tetrahedron on its base (16.3), so that it is not taken for one.
    {.name = "ihlan3",
     .dimensionCount = 2,
     .defaultDimensions = {20, 22, 0},
     .make = [](const SolidDimensions& d) { return pyramid(regularPolygon(3, d[0]), d[1]); },
     .vertexNames = "ABCV",
     .words = {QT_TRANSLATE_NOOP("SolidWords", "Pravidelný trojboký ihlan"),
               QT_TRANSLATE_NOOP("SolidWords", "Nový ihlan"), QT_TRANSLATE_NOOP("SolidWords", "ihlana"),
               QT_TRANSLATE_NOOP("SolidWords", "trojboký ihlan"),
               QT_TRANSLATE_NOOP("SolidWords",
                                 "pravidelného trojbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2")}},
    {.name = "ihlan",
     .dimensionCount = 2,
     .defaultDimensions = {20, 20, 0},
     .make = [](const SolidDimensions& d) { return pyramid(square(d[0]), d[1]); },
     .vertexNames = "ABCDV",
     .words = {QT_TRANSLATE_NOOP("SolidWords", "Pravidelný štvorboký ihlan"),
               QT_TRANSLATE_NOOP("SolidWords", "Nový ihlan"), QT_TRANSLATE_NOOP("SolidWords", "ihlana"),
               QT_TRANSLATE_NOOP("SolidWords", "štvorboký ihlan"),
               QT_TRANSLATE_NOOP(
                   "SolidWords",
                   "pravidelného štvorbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2")}},
    {.name = "ihlan6",
     .dimensionCount = 2,
     .defaultDimensions = {11, 20, 0},
     .make = [](const SolidDimensions& d) { return pyramid(regularPolygon(6, d[0]), d[1]); },
     .vertexNames = "ABCDEFV",
     .words = {QT_TRANSLATE_NOOP("SolidWords", "Pravidelný šesťboký ihlan"),
               QT_TRANSLATE_NOOP("SolidWords", "Nový ihlan"), QT_TRANSLATE_NOOP("SolidWords", "ihlana"),
               QT_TRANSLATE_NOOP("SolidWords", "šesťboký ihlan"),
               QT_TRANSLATE_NOOP("SolidWords",
                                 "pravidelného šesťbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2")}},
    // The lower base edge, the upper one, the height.
    {.name = "zrezany",
     .dimensionCount = 3,
     .defaultDimensions = {20, 10, 16},
     .make = [](const SolidDimensions& d) { return prism(square(d[0]), d[2], d[1] / d[0]); },
     .vertexNames = "ABCDEFGH",
     .words = {QT_TRANSLATE_NOOP("SolidWords", "Pravidelný štvorboký zrezaný ihlan"),
               QT_TRANSLATE_NOOP("SolidWords", "Nový zrezaný ihlan"),
               QT_TRANSLATE_NOOP("SolidWords", "zrezaného ihlana"),
               QT_TRANSLATE_NOOP("SolidWords", "zrezaný ihlan"),
               QT_TRANSLATE_NOOP("SolidWords",
                                 "pravidelného štvorbokého zrezaného ihlana s podstavnými hranami "
                                 "dĺžok %1 a %2 a výškou %3")},
     .dimensionsFit = [](const SolidDimensions& d) { return d[1] < d[0]; }},
    {.name = "stvorsten",
     .dimensionCount = 1,
     .defaultDimensions = {24, 0, 0},
     .make =
         [](const SolidDimensions& d) {
             // The height that makes the side edges as long as the base edge a: the base's corners
             // are a / sqrt(3) from its centre, so the height is sqrt(a² - a²/3) = a * sqrt(2/3),
             // about 19.6 for a = 24.
             return pyramid(regularPolygon(3, d[0]), d[0] * std::sqrt(2.0 / 3.0));
         },
     .vertexNames = "ABCD",
     .words = {QT_TRANSLATE_NOOP("SolidWords", "Pravidelný štvorsten"),
               QT_TRANSLATE_NOOP("SolidWords", "Nový štvorsten"),
               QT_TRANSLATE_NOOP("SolidWords", "štvorstena"), QT_TRANSLATE_NOOP("SolidWords", "štvorsten"),
               QT_TRANSLATE_NOOP("SolidWords", "pravidelného štvorstena s hranou dĺžky %1")}},
}};

// Kept out of the table above, so solidKindNamed() does not find it there and solidKinds() does
// not offer it. It has no make, so Solid::make() must not be given this kind; Solid::described()
// uses it instead. With a dimension count of 0, its only valid dimensions are three zeros.
const SolidDescription kCustomSolid{.name = "vlastne",
                                    .dimensionCount = 0,
                                    .defaultDimensions = {0, 0, 0},
                                    .make = nullptr,
                                    .vertexNames = nullptr,
                                    .words = {QT_TRANSLATE_NOOP("SolidWords", "Vlastné teleso"),
                                              QT_TRANSLATE_NOOP("SolidWords", "Nové teleso"),
                                              QT_TRANSLATE_NOOP("SolidWords", "telesa"),
                                              QT_TRANSLATE_NOOP("SolidWords", "vlastné teleso"),
                                              QT_TRANSLATE_NOOP("SolidWords", "telesa zo súboru")}};

// The one list behind solidKinds(), solidKindNamed() and ScopedSolidKind. It is returned as a
// mutable reference because ScopedSolidKind adds to it and erases from it; either may move the
// elements, so keep a SolidKind by value rather than a reference or iterator into the list.
std::vector<SolidKind>& catalogue() {
    // Filled from the table on the first call only; later calls see whatever ScopedSolidKind has
    // added since.
    static std::vector<SolidKind> kinds = [] {
        std::vector<SolidKind> school;
        for (const SolidDescription& description : kSchoolSolids)
            school.push_back(SolidKind(description));
        return school;
    }();
    return kinds;
}

// The table holds only the marked source texts, and they are translated here at each call. A
// change of the installed translator therefore shows at the next call, and a text without a
// translation comes back in Slovak.
QString translated(const char* source) {
    return QCoreApplication::translate(kWordsContext, source);
}
} // namespace

// The default kind is whatever stands in the table's first row, so reordering the rows changes it.
// The pointer stays good because the table is static.
SolidKind::SolidKind() : m_description(&kSchoolSolids[0]) {}

QString SolidKind::menuText() const {
    return translated(m_description->words.menu);
}

QString SolidKind::newTaskText() const {
    return translated(m_description->words.newTask);
}

QString SolidKind::genitive() const {
    return translated(m_description->words.genitive);
}

QString SolidKind::shortName() const {
    return translated(m_description->words.shortName);
}

// Puts the dimensions, already written as text, into the kind's phrase: "24", "16", "12" for the
// box give "kvádra s hranami dĺžok 24, 16, 12".
QString SolidKind::withDimensions(const QStringList& dimensions) const {
    QString words = translated(m_description->words.withDimensions);
    // Each arg() replaces the lowest-numbered marker left, so the dimensions must come in the
    // order of the kind's own. Surplus ones are ignored, as arg() would find no marker for them;
    // when too few are given, the remaining markers stay in the text.
    for (qsizetype i = 0; i < m_description->dimensionCount && i < dimensions.size(); ++i)
        words = words.arg(dimensions[i]);
    return words;
}

// Shows the live list: the school's kinds in the table's order, then those of the ScopedSolidKind
// objects that exist at the moment.
const std::vector<SolidKind>& solidKinds() {
    return catalogue();
}

// Compares the whole name, case included, and takes the first match. An unknown name gives nothing
// rather than the default cube, so the caller has to decide what to do then.
std::optional<SolidKind> solidKindNamed(QStringView name) {
    for (SolidKind kind : catalogue())
        if (name == QLatin1String(kind->name))
            return kind;
    return std::nullopt;
}

SolidKind customSolidKind() {
    return SolidKind(kCustomSolid);
}

// Makes a further kind known to solidKinds() and solidKindNamed() for as long as this object
// lives. The description is taken by reference, so it should outlive the object and the kinds
// copied from the list.
ScopedSolidKind::ScopedSolidKind(const SolidDescription& description) : m_kind(description) {
    // Lookup stops at the first match, so a second kind of the same name could not be reached by
    // name. Checked only where Qt's assertions are compiled in.
    Q_ASSERT(!solidKindNamed(QString::fromLatin1(description.name)));
    catalogue().push_back(m_kind);
}

ScopedSolidKind::~ScopedSolidKind() {
    std::vector<SolidKind>& kinds = catalogue();
    // Looks the entry up by value, not by position, so scopes may end in a different order than
    // they began. The entry has to be there still, since erasing at end() is undefined; the
    // constructor put it in.
    kinds.erase(std::find(kinds.begin(), kinds.end(), m_kind));
}

// Checks all three slots, then the kind's own rule. For the cube {20, 0, 0} passes when 20 is
// within the limits, while {20, 5, 0} fails because the cube uses one dimension only.
bool SolidShape::valid() const {
    const int used = kind->dimensionCount;
    for (int i = 0; i < 3; ++i) {
        const double d = dimensions[size_t(i)];
        // The range test is written as a negated "inside" so that a NaN, for which both
        // comparisons are false, is refused too. Unused slots must be exactly 0, which leaves one
        // way to write each shape.
        if (i < used ? !(d >= kSmallestDimension && d <= kLargestDimension) : d != 0)
            return false;
    }
    // Reached only with dimensions in range. A kind without a rule passes; the frustum's rule
    // wants the upper edge shorter than the lower, so {20, 10, 16} fits and {10, 10, 16} does not.
    return !kind->dimensionsFit || kind->dimensionsFit(dimensions);
}
