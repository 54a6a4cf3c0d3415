// The queue of short-lived overlays (point pop-ups, landing flashes, banners, announcements):
// room for 100 entries, oldest first. Each entry ages by one per timer tick in which it was drawn
// and goes when it reaches the lifetime of its kind.
#pragma once

#include "Overlay.h"

#include <QList>

#include <QString>
#include <array>

struct tSequenz {
    OverlayKind Kind = OverlayKind::PointsPopup;
    int X = 0;
    int Y = 0;
    int Value = 0;
    QString Text;
    int Age = 1;
};

// The age at which an entry of the kind is deleted; 0 for lasting texts, which never run out.
int SequenceLifetime(OverlayKind kind);

class SequenceQueue {
public:
    static constexpr int Capacity = 100;

    // Appends an entry with Age 1. A full queue keeps its entries and drops the new one (false).
    bool AddSequence(const Overlay &overlay);
    // Removes entry i (1-based); the later entries move down by one.
    void DeleteSequence(int i);
    // Removes every lasting text.
    void DeletePersistentTexts();
    void clear() { m_count = 0; }

    int SequenceCount() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // Entry i, 1-based like the queue's indices.
    tSequenz &at(int i) { return m_entries[i - 1]; }
    const tSequenz &at(int i) const { return m_entries[i - 1]; }

    // True when entry i has reached the lifetime of its kind.
    bool expired(int i) const;

private:
    std::array<tSequenz, Capacity> m_entries;
    int m_count = 0;
};
