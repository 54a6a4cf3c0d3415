// Drives modal dialogs from a test: whenever a modal window is open, the next queued action runs
// on it (it must close the window). A modal window with no action left is closed and counted, so
// a test never hangs on an unexpected dialog.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalDriver {
public:
    using Action = std::function<void(QWidget *modal)>;

    ModalDriver()
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    // Runs `action` on the next modal window that opens.
    void then(Action action) { m_actions.append(std::move(action)); }

    // Object names of the modal windows seen, in order.
    const QStringList &shown() const { return m_shown; }
    int unexpected() const { return m_unexpected; }

private:
    void poll()
    {
        m_working.removeIf([](const QPointer<QWidget> &window) { return !window || !window->isVisible(); });
        QWidget *modal = QApplication::activeModalWidget();
        // A window whose action is still running (it opened a nested dialog) is left alone.
        if (!modal || !modal->isVisible() || m_working.contains(modal))
            return;
        m_working.append(modal);
        m_shown.append(modal->objectName());
        Action action = m_actions.isEmpty() ? Action() : m_actions.takeFirst();
        if (!action)
            ++m_unexpected;
        // Run outside this timer's slot: a timer does not fire again while its slot runs, and
        // the action may open a nested modal dialog that needs the next poll.
        QPointer<QWidget> window = modal;
        QTimer::singleShot(0, modal, [this, window, action] {
            if (action)
                action(window);
            else
                window->close();
            if (window && !window->isVisible())
                m_working.removeAll(window);
        });
    }

    QTimer m_timer;
    QList<Action> m_actions;
    QStringList m_shown;
    int m_unexpected = 0;
    QList<QPointer<QWidget>> m_working;
};
