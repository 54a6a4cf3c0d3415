// Fuzz target: the first 996 bytes are a highscore file; it is loaded, a result from the rest
// of the input is entered, the table saved and loaded again. The reload must find the file
// intact ("Schummler!" would be a finding) and the ten places as they were saved.
#include "FuzzHarness.h"

#include "highscore/Highscore.h"
#include "platform/Codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzz::scratchPath("Orelode/highscore.dat");
    fuzz::Bytes input(data, size);
    fuzz::writeFile(path, input.take(HighscoreTableSize));

    Highscore table(path);
    table.LoadHighscore();
    const qint32 score = input.int32();
    const qint32 level = input.int32();
    const QString name = decodeWindows1252(input.take(40));
    if (table.qualifies(score))
        table.InsertHighscore(name, score, level);
    if (!table.SaveHighscore())
        fuzz::fail("the table cannot be saved");

    fuzz::messages().clear();
    Highscore reloaded(path);
    reloaded.LoadHighscore();
    for (const Message &message : fuzz::messages().messages())
        fuzz::fail("the reload shows a box:", message.caption + QStringLiteral(": ") + message.text);
    if (reloaded.table().bytes().left(HighscoreReadSize) != table.table().bytes().left(HighscoreReadSize))
        fuzz::fail("the reloaded places differ from the saved ones");
    return 0;
}
