// Fuzz target: an uninstall file's bytes are read; a file that is accepted is written again the
// way the installer writes it and must read back to the same sections and lines, and each of its
// "registry" lines must cut into a root name and a key path.
#include "FuzzHarness.h"

#include "installer/UninstallData.h"
#include "installer/UninstallFile.h"
#include "platform/Codec.h"

#include <algorithm>

namespace {

bool sameRecord(const UninstallRecord &a, const UninstallRecord &b)
{
    if (a.sections.size() != b.sections.size())
        return false;
    for (qsizetype i = 0; i < a.sections.size(); ++i) {
        if (a.sections[i].name != b.sections[i].name || a.sections[i].lines != b.sections[i].lines)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const UninstallFileReading reading = readUninstallFile(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!reading.ok())
        return 0;
    if (const UninstallSection *registry = reading.record.section(QLatin1StringView(kRegistrySection))) {
        for (const QString &line : registry->lines) {
            if (!splitRegistryLine(line))
                fuzz::fail("an accepted registry line does not cut apart:", line);
        }
    }
    // The installer adds each line at the top of its section, so the file lists the newest first.
    // A section without lines cannot be written that way; such files are only read.
    const bool everySectionHasLines = std::all_of(reading.record.sections.begin(), reading.record.sections.end(),
                                                  [](const UninstallSection &section) { return !section.lines.isEmpty(); });
    if (!everySectionHasLines)
        return 0;
    UninstallData written;
    for (const UninstallSection &section : reading.record.sections) {
        for (qsizetype i = section.lines.size() - 1; i >= 0; --i)
            written.addLine(encodeWindows1252(section.name), encodeWindows1252(section.lines[i]));
    }
    const UninstallFileReading again = readUninstallFile(written.text());
    if (!again.ok())
        fuzz::fail("the file as the installer writes it is refused:", again.error);
    if (!sameRecord(again.record, reading.record))
        fuzz::fail("the written file reads back different");
    return 0;
}
