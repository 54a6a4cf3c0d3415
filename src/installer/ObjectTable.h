// ObjectTable: the windows and controls a script has made, held by the names the script gave them.
#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>
#include <vector>

// One object of the script: the window or control, the script function its event calls and the
// name the script refers to it by (both at most 255 bytes of Windows-1252).
struct TCObjectEntry {
    QObject *Instance = nullptr;
    QByteArray Handler;
    QByteArray Name;
};

// At most kCapacity entries, numbered from 1. Names need not be unique: a lookup takes the first
// entry, so of two objects with one name the older one is found until it is freed.
//
// The table watches every instance: an object destroyed by any means (freeObject, or the form or
// panel it sits in being freed) loses its entry at once, so no entry ever holds a dangling
// pointer and the names of a freed form's controls refer to nothing afterwards.
//
// The table does not own the objects while the script runs; they live until freeObject or until
// the table ends (the end of the program), which destroys those still listed.
class ObjectTable {
public:
    static constexpr int kCapacity = 1000;

    ObjectTable();
    ~ObjectTable();
    ObjectTable(const ObjectTable &) = delete;
    ObjectTable &operator=(const ObjectTable &) = delete;

    int count() const { return static_cast<int>(m_entries.size()); }
    // Entry `number`, 1 to count().
    const TCObjectEntry &entry(int number) const { return m_entries[static_cast<size_t>(number - 1)]; }

    // Raises ScriptHostError when the table is full; creation functions call it before they make
    // anything, so a refused creation leaves nothing behind.
    void checkRoom() const;
    // Enters an object in the next entry (checkRoom first). Name and handler are cut to 255 bytes.
    TCObjectEntry &add(QObject *instance, const QByteArray &name, const QByteArray &handler);

    // The first entry with exactly this name (byte for byte, case significant), or null.
    TCObjectEntry *findByName(const QByteArray &name);
    // The first entry holding this object, or null.
    TCObjectEntry *findByInstance(const QObject *instance);

    // Removes entry `number`; later entries move down by one. The object is left alone.
    void remove(int number);
    // Removes the entries of `instance` and of every object inside it.
    void removeWithDescendants(const QObject *instance);
    // Forgets every entry (the start of a run); the objects themselves stay.
    void reset();
    // Destroys every listed object and empties the table.
    void destroyAll();

private:
    void removeInstance(const QObject *instance);

    std::vector<TCObjectEntry> m_entries;
    // The receiver of the instances' destroyed signals: going with the table, it takes the
    // connections with it.
    std::unique_ptr<QObject> m_watcher;
};

// True when `object` is `ancestor` or lies inside it.
bool isSameOrInside(const QObject *object, const QObject *ancestor);
