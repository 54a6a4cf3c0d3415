// The bonus icons the player holds: gold nuggets and gold conversion, shown
// side by side in the strip below the board.
#pragma once

#include <QList>

enum class BonusIconKind { GoldNuggets = 1, GoldConversion = 2 };

struct TBonusIcon {
    int Id = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    BonusIconKind IconKind = BonusIconKind::GoldNuggets;
};

inline constexpr int BonusIconTop = 330;
inline constexpr int BonusIconWidth = 100;
inline constexpr int BonusIconHeight = 20;

class BonusIconList {
public:
    const QList<TBonusIcon> &icons() const { return m_icons; }
    bool HasBonusIcon(BonusIconKind kind) const;
    // Appends an icon of the kind with the next id at the first free place.
    const TBonusIcon &AddBonusIcon(BonusIconKind kind);
    // The first of 29, 134, 239, ... that no held icon occupies.
    int NextIconLeft() const;
    // Removes the icon with that id; an id not held changes nothing.
    void RemoveBonusIcon(int id);
    // The first icon whose rectangle holds the point strictly inside, or nullptr.
    const TBonusIcon *HitTestIcon(int x, int y) const;
    const TBonusIcon *find(int id) const;
    // Empties the list; ids keep counting.
    void clear() { m_icons.clear(); }

    int LastIconId = 0;

private:
    QList<TBonusIcon> m_icons;
};
