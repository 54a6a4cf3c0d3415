// Keeps a tree view's current item in view while its model fills in rows in the background,
// until the user takes over the tree (clicks, scrolls or types in it).
#pragma once

#include <QObject>

class QTreeView;

class CurrentItemFollower : public QObject {
    Q_OBJECT
public:
    // Watches `tree`, whose model must be set already.
    explicit CurrentItemFollower(QTreeView *tree);

    // Brings the current item into the middle of the view now and again whenever rows arrive.
    void follow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rowsChanged();
    void scrollLater();

    QTreeView *m_tree;
    bool m_following = false;
    bool m_scrollQueued = false;
};
