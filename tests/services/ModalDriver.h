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
        QWidget *modal = QApplication::activeModalWidget();
        if (m_handled && !m_handled->isVisible())
            m_handled = nullptr;
        // An action may open a nested dialog; the window it is still working on is left alone.
        if (!modal || !modal->isVisible() || modal == m_handled)
            return;
        QPointer<QWidget> previous = m_handled;
        m_handled = modal;
        m_shown.append(modal->objectName());
        if (m_actions.isEmpty()) {
            ++m_unexpected;
            modal->close();
        } else {
            m_actions.takeFirst()(modal);
        }
        m_handled = modal->isVisible() ? QPointer<QWidget>(modal) : previous;
    }

    QTimer m_timer;
    QList<Action> m_actions;
    QStringList m_shown;
    int m_unexpected = 0;
    QPointer<QWidget> m_handled;
};
