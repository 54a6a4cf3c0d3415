// The progress line of kvsp pack, redrawn in place on standard error.
#include "PackProgress.h"

#include "CommandLine.h"

#include <cstdio>
#include <unistd.h>

namespace {

// 64 MiB: smaller packages are written without a progress line.
constexpr qint64 LargePackage = 64ll << 20;

QString gibibytes(qint64 bytes)
{
    // Two decimals of GiB: 1610612736 bytes gives "1.50".
    return QString::number(double(bytes) / double(1ll << 30), 'f', 2);
}

} // namespace

PackProgress::PackProgress(const QString &output)
    : m_output(output)
    , m_enabled(isatty(fileno(stderr)) != 0)
{
}

void PackProgress::update(qint64 written, qint64 total)
{
    if (!m_enabled || total < LargePackage)
        return;
    // Progress in tenths of a percent: 1 GiB written of 3 GiB gives 333, shown as " 33.3%".
    // Redrawing only when this number changes limits the output to at most 1001 redraws.
    const int permille = int(written * 1000 / total);
    if (permille == m_lastPermille)
        return;
    m_lastPermille = permille;
    m_shown = true;
    printError(QStringLiteral("\rkvsp pack: writing %1  %2%  (%3 of %4 GiB)")
                   .arg(m_output).arg(permille / 10.0, 5, 'f', 1).arg(gibibytes(written), gibibytes(total)));
    std::fflush(stderr);
}

void PackProgress::finish()
{
    // Nothing to end when no line was drawn, for example for small packages or when standard error
    // is not a terminal.
    if (m_shown)
        printError(QStringLiteral("\n"));
    m_shown = false;
}
