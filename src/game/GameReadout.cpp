// The gold-block timer's tick: the largest gold block and its value, the free columns in their
// colour, the warnings when space runs out, and the size written on the block's stones.
#include "Game.h"

#include "Scoring.h"
#include "services/multilang.h"

void Game::GoldBlockTick()
{
    const LargestGoldBlock best = FindLargestGoldBlock(board);
    const int freeColumns = FreeColumns(board);
    const int value = best.size > 0 ? GoldPoints(best.size) : 0;
    m_presentation.status.showLargestBlock(QString::asprintf(GetText(TextId::LargestBlock).toUtf8().constData(), unsigned(best.size),
                                                      FormatThousands(value).toUtf8().constData()));

    switch (warnings.update(freeColumns, ColumnsDelivered, ColumnsOfLevel)) {
    case FreeColumnWarning::NoneFree:
        announce(OverlayKind::Announcement, GetText(TextId::CautionLoud), -20);
        m_presentation.sound.playSoundEvent(SoundEvent::WarnNoneFree);
        break;
    case FreeColumnWarning::OneFree:
        announce(OverlayKind::Announcement, GetText(TextId::Caution), -20);
        m_presentation.sound.playSoundEvent(SoundEvent::WarnOneFree);
        break;
    case FreeColumnWarning::None:
        break;
    }
    m_presentation.status.showFreeColumns(QString::asprintf(GetText(TextId::FreeColumns).toUtf8().constData(), unsigned(freeColumns)),
                                   FreeColumnsColour(freeColumns));

    largestGoldBlock = best;
    if (best.size > 0)
        m_presentation.drawing.labelGoldBlock(GoldBlockCells(board, best.cell), best.size);
    m_presentation.drawing.paint();
}
