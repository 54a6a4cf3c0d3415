// Follows the current item of a tree view through late rows, until the user acts on the tree.
#include "CurrentItemFollower.h"

#include <QEvent>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

CurrentItemFollower::CurrentItemFollower(QTreeView *tree) : QObject(tree), m_tree(tree)
{
    QAbstractItemModel *model = tree->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &CurrentItemFollower::rowsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CurrentItemFollower::rowsChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CurrentItemFollower::rowsChanged);
    // Only the user's own scrolling triggers actions; scrollTo does not.
    connect(tree->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { m_following = false; });
    tree->installEventFilter(this);
    tree->viewport()->installEventFilter(this);
}

void CurrentItemFollower::follow()
{
    m_following = true;
    scrollLater();
}

bool CurrentItemFollower::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        m_following = false;
        break;
    case QEvent::Show:
        if (watched == m_tree && m_following)
            scrollLater();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CurrentItemFollower::rowsChanged()
{
    if (m_following)
        scrollLater();
}

void CurrentItemFollower::scrollLater()
{
    if (m_scrollQueued)
        return;
    m_scrollQueued = true;
    // After the tree has laid out the rows that have just arrived.
    QTimer::singleShot(0, this, [this] {
        m_scrollQueued = false;
        if (m_following && m_tree->currentIndex().isValid())
            m_tree->scrollTo(m_tree->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}
