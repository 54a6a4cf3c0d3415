#include "SequenceQueue.h"

int SequenceLifetime(int kind)
{
    switch (kind) {
    case 1: return 15;
    case 2: return 20;
    case 3: return 80;
    case 5:
    case 6: return 55;
    default: return 0;  // kind 4 stays until deleted; unknown kinds are never drawn
    }
}

bool SequenceQueue::AddSequence(int kind, int x, int y, int value, const QString &text)
{
    if (m_count >= Capacity)
        return false;
    m_entries[m_count] = tSequenz{kind, x, y, value, text, 1};
    ++m_count;
    return true;
}

bool SequenceQueue::AddSequence(const Overlay &overlay)
{
    return AddSequence(static_cast<int>(overlay.kind), overlay.x, overlay.y, overlay.value, overlay.text);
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
        if (at(i).Kind == static_cast<int>(OverlayKind::PersistentText))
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
