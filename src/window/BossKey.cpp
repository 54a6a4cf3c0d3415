// The boss key's watcher.
#include "BossKey.h"

#include "desktop/KeyWatcher.h"

namespace {

constexpr quint16 ScanQ = 0x10;
constexpr quint16 ScanW = 0x11;
constexpr quint16 ScanE = 0x12;

} // namespace

bool BossKeySequence::feed(quint16 scanCode)
{
    // The check runs on the two codes seen before this one, so only an unbroken q, w, e counts: q,
    // w, x, e fails because x has become the newer code.
    const bool complete = scanCode == ScanE && m_newer == ScanW && m_older == ScanQ;
    // The codes shift only after the check, so this call's code is never compared with itself.
    m_older = m_newer;
    m_newer = scanCode;
    return complete;
}

BossKey::BossKey(QObject *parent) : QObject(parent), m_watcher(new KeyWatcher(this))
{
    connect(m_watcher, &KeyWatcher::keyPressed, this, &BossKey::keyDown);
}

BossKey::~BossKey() = default;

void BossKey::enter()
{
    // Clears codes left over from an earlier boss mode.
    m_sequence.reset();
    m_active = true;
    m_watcher->start();
}

void BossKey::keyDown(quint16 scanCode)
{
    if (!m_active)
        return;
    if (m_sequence.feed(scanCode)) {
        // Cleared before the watcher stops, so any key still reported afterwards is ignored.
        m_active = false;
        m_watcher->stop();
        emit leave();
    }
}
