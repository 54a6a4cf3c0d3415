// The overlay queue: lifetimes of the kinds, adding, deleting and ageing entries.
#include "SequenceQueue.h"

int SequenceLifetime(OverlayKind kind)
{
    switch (kind) {
    case OverlayKind::PointsPopup: return 15;
    case OverlayKind::LandingFlash: return 20;
    case OverlayKind::LevelBanner: return 80;
    case OverlayKind::Announcement:
    case OverlayKind::GoldText: return 55;
    case OverlayKind::PersistentText: break;  // stays until deleted
    }
    return 0;
}

bool SequenceQueue::AddSequence(const Overlay &overlay)
{
    if (m_count >= Capacity)
        return false;
    m_entries[m_count] = tSequenz{overlay.kind, overlay.x, overlay.y, overlay.value, overlay.text, 1};
    ++m_count;
    return true;
}

void SequenceQueue::DeleteSequence(int i)
{
    if (i < 1 || i > m_count)
        return;
    for (int k = i; k < m_count; ++k)
        m_entries[k - 1] = std::move(m_entries[k]);
    --m_count;
}

void SequenceQueue::DeletePersistentTexts()
{
    int i = 1;
    while (i <= m_count) {
        if (at(i).Kind == OverlayKind::PersistentText)
            DeleteSequence(i);  // the next entry moved into i: look at i again
        else
            ++i;
    }
}

bool SequenceQueue::expired(int i) const
{
    const int lifetime = SequenceLifetime(at(i).Kind);
    return lifetime > 0 && at(i).Age >= lifetime;
}
