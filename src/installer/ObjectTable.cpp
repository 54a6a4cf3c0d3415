// ObjectTable: the windows and controls a script has made, held by name.
#include "ObjectTable.h"

#include "ScriptHostError.h"
#include "script/c_values.h"

// Reserving kCapacity up front means push_back never reallocates while checkRoom caps the count,
// so the reference add returns stays put through later adds; only an erase shifts entries.
ObjectTable::ObjectTable() : m_watcher(std::make_unique<QObject>())
{
    m_entries.reserve(kCapacity);
}

ObjectTable::~ObjectTable()
{
    // The body runs before the members are destroyed, so m_watcher is still alive and every
    // destroyed signal still reaches removeInstance while objects are deleted.
    destroyAll();
}

// Returning at count() == kCapacity (1000) keeps the table at 1000 entries or fewer.
void ObjectTable::checkRoom() const
{
    if (count() >= kCapacity) {
        throw ScriptHostError(QStringLiteral("Das Skript hat bereits %1 Fenster und Steuerelemente angelegt; "
                                             "mehr sind nicht möglich. Nicht mehr benötigte Objekte können mit "
                                             "freeObject freigegeben werden.")
                                  .arg(kCapacity));
    }
}

TCObjectEntry &ObjectTable::add(QObject *instance, const QByteArray &name, const QByteArray &handler)
{
    checkRoom();
    m_entries.push_back({instance, cutString(handler), cutString(name)});
    // destroyed fires from the QObject destructor, so `gone` serves only as an address to compare,
    // which is all removeInstance does with it.
    QObject::connect(instance, &QObject::destroyed, m_watcher.get(), [this](QObject *gone) { removeInstance(gone); });
    return m_entries.back();
}

TCObjectEntry *ObjectTable::findByName(const QByteArray &name)
{
    for (TCObjectEntry &entry : m_entries) {
        if (entry.Name == name)
            return &entry;
    }
    return nullptr;
}

TCObjectEntry *ObjectTable::findByInstance(const QObject *instance)
{
    for (TCObjectEntry &entry : m_entries) {
        if (entry.Instance == instance)
            return &entry;
    }
    return nullptr;
}

void ObjectTable::remove(int number)
{
    // Numbers are 1-based; 0 or anything past count() is ignored silently.
    if (number < 1 || number > count())
        return;
    m_entries.erase(m_entries.begin() + (number - 1));
}

void ObjectTable::removeWithDescendants(const QObject *instance)
{
    // Removing a form removes its own entry and its controls' entries, as each control's parent
    // chain passes through the form.
    std::erase_if(m_entries, [instance](const TCObjectEntry &entry) { return isSameOrInside(entry.Instance, instance); });
}

void ObjectTable::removeInstance(const QObject *instance)
{
    std::erase_if(m_entries, [instance](const TCObjectEntry &entry) { return entry.Instance == instance; });
}

void ObjectTable::reset()
{
    m_entries.clear();
}

void ObjectTable::destroyAll()
{
    // Deleting a form deletes its controls, whose entries then go through removeInstance.
    while (!m_entries.empty()) {
        QObject *instance = m_entries.front().Instance;
        // The entry goes first so the loop never meets this instance again; deleting it then drops
        // its children's entries through their destroyed signals.
        removeInstance(instance);
        delete instance;
    }
}

bool isSameOrInside(const QObject *object, const QObject *ancestor)
{
    // Walks up the parent chain until it runs out; a null `object` gives false.
    for (const QObject *at = object; at; at = at->parent()) {
        if (at == ancestor)
            return true;
    }
    return false;
}
