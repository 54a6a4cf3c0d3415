// The boss key's way back: in boss mode the global key watcher reports every key pressed on the
// desktop, and q, w, e typed in that order (scan codes 0x10, 0x11, 0x12) bring the game back.
#pragma once

#include <QObject>
#include <QtGlobal>

class KeyWatcher;

// The last two scan codes seen, and whether a third completes q, w, e.
class BossKeySequence {
public:
    // Remembers the code; true when it is E after Q and W.
    bool feed(quint16 scanCode);
    void reset() { m_older = m_newer = 0; }

private:
    quint16 m_older = 0;
    quint16 m_newer = 0;
};

class BossKey : public QObject {
    Q_OBJECT
public:
    explicit BossKey(QObject *parent = nullptr);
    ~BossKey() override;

    // Starts watching the keyboard (the whole desktop under X11).
    void enter();
    bool active() const { return m_active; }
    // A key reported by the watcher (also the way tests type on the desktop).
    void keyDown(quint16 scanCode);

signals:
    // q, w, e were typed: the watcher has stopped.
    void leave();

private:
    KeyWatcher *m_watcher;
    BossKeySequence m_sequence;
    bool m_active = false;
};
