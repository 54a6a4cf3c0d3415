// The bonus icons the player holds: their list, places and hit test.
#include "BonusIcons.h"

#include <algorithm>

bool BonusIconList::HasBonusIcon(BonusIconKind kind) const
{
    return std::any_of(m_icons.begin(), m_icons.end(), [kind](const TBonusIcon &icon) { return icon.IconKind == kind; });
}

const TBonusIcon &BonusIconList::AddBonusIcon(BonusIconKind kind)
{
    // The id is raised before use, so the first icon after a reset to 0 gets id 1; removal never
    // lowers it, so ids are not reused.
    ++LastIconId;
    // The place is chosen before appending, so a new icon fills the first gap a removed icon left;
    // icons at 29 and 239 give 134.
    m_icons.append(TBonusIcon{LastIconId, NextIconLeft(), BonusIconTop, BonusIconWidth, BonusIconHeight, kind});
    return m_icons.constLast();
}

int BonusIconList::NextIconLeft() const
{
    // Steps of 105 are an icon's width of 100 plus a 5-pixel gap. The loop ends because only
    // finitely many icons are held.
    for (int left = 29;; left += 105) {
        const bool taken = std::any_of(m_icons.begin(), m_icons.end(), [left](const TBonusIcon &icon) { return icon.Left == left; });
        if (!taken)
            return left;
    }
}

void BonusIconList::RemoveBonusIcon(int id)
{
    m_icons.removeIf([id](const TBonusIcon &icon) { return icon.Id == id; });
}

const TBonusIcon *BonusIconList::HitTestIcon(int x, int y) const
{
    for (const TBonusIcon &icon : m_icons) {
        // The comparisons are strict, so a point on an icon's edge hits no icon.
        if (icon.Left < x && x < icon.Left + icon.Width && icon.Top < y && y < icon.Top + icon.Height)
            return &icon;
    }
    return nullptr;
}

const TBonusIcon *BonusIconList::find(int id) const
{
    for (const TBonusIcon &icon : m_icons) {
        if (icon.Id == id)
            return &icon;
    }
    return nullptr;
}
