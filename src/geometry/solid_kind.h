// SPDX-License-Identifier: GPL-3.0-or-later
// What the program knows of a kind of solid, in one description: its name, dimensions, the function that
// makes its vertices and faces, its vertices' names and its words; and the catalogue of the kinds it offers.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

class Solid;

// |AB|, |BC|, |AE| of a cuboid; the base edge and the height of a prism or a pyramid; the edge of a cube or
// a tetrahedron; the lower and upper base edges and the height of a frustum. Unused ones are 0.
using SolidDimensions = std::array<double, 3>;

// The Slovak sources of the solid's words, translated in the context "SolidWords" (QT_TRANSLATE_NOOP).
struct SolidWords {
    const char* menu;           // the menu's item (with "…" added where the dimensions are asked)
    const char* newTask;        // the new-task button's caption and the undo step's name: "Nový hranol"
    const char* genitive;       // as the solver's words say "hrana hranola"
    const char* shortName;      // a worksheet's footer lists the solids so: "päťboký hranol"
    const char* withDimensions; // the genitive with the dimensions %1, %2, %3: an exported page's title
};

struct SolidDescription {
    const char* name; // on the command line and in a file
    int dimensionCount;
    SolidDimensions defaultDimensions; // any size: each solid's default view fills the picture as the cube's
    // Its vertices in the order of vertexNames, bottom base first, faces counter-clockwise from outside, face
    // 0 the base, standing on the base in the default view (solid.h); nothing for a solid of a file.
    Solid (*make)(const SolidDimensions&);
    const char* vertexNames; // one capital per vertex; nothing: A, B, C… (or a file's)
    SolidWords words;
    // The menu asks for the dimensions (the cuboid's dialog: |AB|, |BC|, |AE|) and remembers them.
    bool dimensionsAsked = false;
    // What the dimensions must keep besides the common bounds, if anything (a frustum's top is the smaller).
    bool (*dimensionsFit)(const SolidDimensions&) = nullptr;
};

// A kind of solid: a handle of its description, compared by identity. The default is the program's cube.
class SolidKind {
  public:
    SolidKind();
    constexpr explicit SolidKind(const SolidDescription& description) : m_description(&description) {}

    const SolidDescription* operator->() const { return m_description; }
    const SolidDescription& description() const { return *m_description; }

    // The words in the user's language.
    QString menuText() const;
    QString newTaskText() const;
    QString genitive() const;
    QString shortName() const;
    // The dimensions as the caller writes numbers, one for each the kind uses.
    QString withDimensions(const QStringList& dimensions) const;

    friend bool operator==(SolidKind a, SolidKind b) { return a.m_description == b.m_description; }

  private:
    const SolidDescription* m_description;
};

// The kinds the menu, the command line, the worksheet and the files offer, in the menu's order: the school's
// solids (the cube first), then any that a ScopedSolidKind adds.
const std::vector<SolidKind>& solidKinds();
// Among solidKinds(), by the name of the command line.
std::optional<SolidKind> solidKindNamed(QStringView name);
// "vlastne": a solid that a file describes by its vertices and faces; in no menu.
SolidKind customSolidKind();

// Adds a kind at the end of solidKinds() while it lives: a solid that only a test knows. The description
// must outlive it.
class ScopedSolidKind {
  public:
    explicit ScopedSolidKind(const SolidDescription& description);
    ~ScopedSolidKind();
    ScopedSolidKind(const ScopedSolidKind&) = delete;
    ScopedSolidKind& operator=(const ScopedSolidKind&) = delete;

  private:
    SolidKind m_kind;
};
