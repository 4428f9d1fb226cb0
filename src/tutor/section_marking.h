// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the section points that the user marks, and joining them with section segments.
#pragma once

#include "construction/construction.h"
#include "tutor/section_marker.h"
#include "tutor/solid_tables.h"

#include <QString>

#include <functional>

class TextSink;

class SectionMarking : public SectionMarker {
  public:
    // Both must outlive the marking; the tables are the construction's.
    SectionMarking(Construction* construction, const ConstructionTables& tables)
        : m_construction(construction), m_tables(tables) {}

    // Where the reasons for a refused mark go; may be left unset.
    void setTextSink(TextSink* text) { m_text = text; }
    // Called when a mark is refused, after the message that says why (a test counts them).
    void setMarkRefusedHandler(std::function<void()> handler) { m_onMarkRefused = std::move(handler); }
    // Called when a mark joined two points (the section may now be complete).
    void setJoinedHandler(std::function<void()> handler) { m_onJoined = std::move(handler); }

    bool markPoint(const Crossing& place) override;
    void markSectionPoint(const Crossing& place) override;
    MarkOutcome lastMark() const override { return m_lastMark; }
    Vector3 currentMarkPosition() const override;

  private:
    void message(const QString& text);
    void refuseMark(const QString& text);

    Construction* m_construction;
    const ConstructionTables& m_tables;
    TextSink* m_text = nullptr;
    MarkOutcome m_lastMark;
    std::function<void()> m_onMarkRefused;
    std::function<void()> m_onJoined;
};
