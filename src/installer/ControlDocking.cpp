// Docking of a control to an edge of its parent.
#include "ControlDocking.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

// Lives as a child of the parent and watches it for size changes. Controls are laid out side
// by side in the order top, bottom, left, right, fill; controls of one side in the order they
// were docked, each taking its strip from what the ones before left over.
class DockLayout : public QObject {
public:
    explicit DockLayout(QWidget *parent) : QObject(parent), m_parent(parent)
    {
        setObjectName(QStringLiteral("kvDockLayout"));
        parent->installEventFilter(this);
    }

    void dock(QWidget *control, DockSide side)
    {
        for (Docked &docked : m_docked) {
            if (docked.control == control) {
                docked.side = side;
                layOut();
                return;
            }
        }
        m_docked.push_back({control, side});
        layOut();
    }

    void layOut()
    {
        std::erase_if(m_docked, [](const Docked &docked) { return docked.control.isNull(); });
        QRect free = m_parent->contentsRect();
        for (DockSide side : {DockSide::Top, DockSide::Bottom, DockSide::Left, DockSide::Right, DockSide::Fill}) {
            for (const Docked &docked : m_docked) {
                if (docked.side == side)
                    place(docked.control, side, free);
            }
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A changed border (setPanelBorders) changes the free area as well.
        if (watched == m_parent && (event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange))
            layOut();
        return false;
    }

private:
    struct Docked {
        QPointer<QWidget> control;
        DockSide side;
    };

    static void place(QWidget *control, DockSide side, QRect &free)
    {
        const int height = std::min(control->height(), free.height());
        const int width = std::min(control->width(), free.width());
        switch (side) {
        case DockSide::Top:
            control->setGeometry(free.left(), free.top(), free.width(), height);
            free.setTop(free.top() + height);
            break;
        case DockSide::Bottom:
            control->setGeometry(free.left(), free.bottom() + 1 - height, free.width(), height);
            free.setBottom(free.bottom() - height);
            break;
        case DockSide::Left:
            control->setGeometry(free.left(), free.top(), width, free.height());
            free.setLeft(free.left() + width);
            break;
        case DockSide::Right:
            control->setGeometry(free.right() + 1 - width, free.top(), width, free.height());
            free.setRight(free.right() - width);
            break;
        case DockSide::Fill:
            control->setGeometry(free);
            break;
        }
    }

    QWidget *m_parent;
    std::vector<Docked> m_docked;
};

} // namespace

bool isDockSide(int value)
{
    return value >= 1 && value <= 5;
}

void dockControl(QWidget *control, DockSide side)
{
    QWidget *parent = control->parentWidget();
    if (!parent)
        return;
    // The layout is found by its name: it is the only child of that name, and DockLayout has no
    // meta-object of its own to cast by.
    QObject *found = parent->findChild<QObject *>(QStringLiteral("kvDockLayout"), Qt::FindDirectChildrenOnly);
    auto *layout = found ? static_cast<DockLayout *>(found) : new DockLayout(parent);
    layout->dock(control, side);
}
