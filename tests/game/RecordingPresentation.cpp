// A presentation that records every call of the game.
#include "RecordingPresentation.h"

// Empties the recorded lists only; answers, callbacks, clearedOverlays, advanceTimerEnabled and
// freeColumnsColour keep their values, so answers queued before a reset are still used.
void RecordingPresentation::clear()
{
    calls.clear();
    overlays.clear();
    sounds.clear();
    highscoreEntries.clear();
    questions.clear();
    labelledCells.clear();
}

// This is a plain prefix match, so "bounce" also returns the "bounce begin" lines, kept in
// recording order.
QStringList RecordingPresentation::callsStartingWith(const QString &prefix) const
{
    QStringList matching;
    for (const QString &call : calls) {
        if (call.startsWith(prefix))
            matching << call;
    }
    return matching;
}

QList<Overlay> RecordingPresentation::overlaysOfKind(OverlayKind kind) const
{
    QList<Overlay> matching;
    for (const Overlay &overlay : overlays) {
        if (overlay.kind == kind)
            matching << overlay;
    }
    return matching;
}

void RecordingPresentation::showSlideFrame(int filledColumn, int step)
{
    record(QStringLiteral("slide %1 %2").arg(filledColumn).arg(step));
}

void RecordingPresentation::showDropInFrame(int step)
{
    record(QStringLiteral("drop-in %1").arg(step));
}

void RecordingPresentation::showFallingStone(int column, int row, std::uint8_t code)
{
    record(QStringLiteral("fall %1 %2 code %3").arg(column).arg(row).arg(code));
}

void RecordingPresentation::beginBounce(int column, int row)
{
    record(QStringLiteral("bounce begin %1 %2").arg(column).arg(row));
}

void RecordingPresentation::showBounceFrame(int column, int row, int offset)
{
    record(QStringLiteral("bounce %1 %2 %3").arg(column).arg(row).arg(offset));
}

void RecordingPresentation::addSequence(const Overlay &overlay)
{
    // The fields are joined in a fixed order: kind, x, y, value, text. An empty text leaves a
    // trailing blank.
    record(QStringLiteral("overlay %1 %2 %3 %4 %5")
                 .arg(int(overlay.kind)).arg(overlay.x).arg(overlay.y).arg(overlay.value).arg(overlay.text));
    overlays << overlay;
    // The overlay is appended before onOverlay runs, so a handler already finds it in overlays.
    if (onOverlay)
        onOverlay(overlay);
}

void RecordingPresentation::deletePersistentTexts()
{
    record(QStringLiteral("delete persistent texts"));
    // Only PersistentText overlays are dropped from the list; overlays of every other kind stay
    // recorded.
    overlays.removeIf([](const Overlay &overlay) { return overlay.kind == OverlayKind::PersistentText; });
}

void RecordingPresentation::clearSequences()
{
    record(QStringLiteral("clear overlays"));
    overlays.clear();
    // The overlays list itself is emptied, so this counter is the only trace of how many clears
    // happened.
    ++clearedOverlays;
}

void RecordingPresentation::playSoundEvent(SoundEvent event)
{
    record(QStringLiteral("sound %1").arg(int(event)));
    sounds << event;
}

void RecordingPresentation::setAdvanceTimerEnabled(bool enabled)
{
    record(enabled ? QStringLiteral("timer on") : QStringLiteral("timer off"));
    // The last state is kept as a value, so tests can read it without parsing calls.
    advanceTimerEnabled = enabled;
}

void RecordingPresentation::processPendingEvents()
{
    record(QStringLiteral("events"));
    // The call is recorded before the hook runs, so anything the hook causes is listed after
    // "events".
    if (onProcessEvents)
        onProcessEvents();
}

void RecordingPresentation::showFreeColumns(const QString &text, const QColor &colour)
{
    record(QStringLiteral("free ") + text);
    // Only the text goes into the call line; the colour is stored separately, and each call
    // overwrites the previous one.
    freeColumnsColour = colour;
}

void RecordingPresentation::labelGoldBlock(const QList<CellPos> &cells, int size)
{
    record(QStringLiteral("label %1 on %2 stones").arg(size).arg(cells.size()));
    // Each call replaces the cells from the previous one instead of adding to them.
    labelledCells = cells;
}

void RecordingPresentation::enterHighscore(const GameResult &result)
{
    record(QStringLiteral("highscore %1 level %2 columns %3 kind %4")
                 .arg(result.score).arg(result.level).arg(result.columnsDelivered).arg(result.gameKind));
    highscoreEntries << result;
}

bool RecordingPresentation::askYesNo(const QString &caption, const QString &text)
{
    questions << Question{caption, text};
    // Each question takes the front answer, so answers queued for several questions are used in
    // the order the questions are asked.
    return answers.isEmpty() || answers.takeFirst();
}
