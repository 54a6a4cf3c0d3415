// The stored zoom, the scale factor it gives and the restart that applies a new one.
#include "WindowZoom.h"

#include "services/settings.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <unistd.h>
#include <vector>

namespace {

const char *const ScaleFactorVariable = "QT_SCALE_FACTOR";
// Holds the user's own scale factor while the game has set the variable for its zoom.
const char *const OwnScaleFactorVariable = "ORELODE_OWN_SCALE_FACTOR";

// The main window at 100 % with a window manager's frame around it.
constexpr QSize WindowWithFrame(1016 + 10, 452 + 40);

} // namespace

std::optional<int> storedZoom()
{
    bool ok = false;
    const int percent = ReadSetting(QStringLiteral("zoom")).trimmed().toInt(&ok);
    if (ok && std::find(ZoomLevels.begin(), ZoomLevels.end(), percent) != ZoomLevels.end())
        return percent;
    return std::nullopt;
}

bool storeZoom(int percent)
{
    return WriteSetting(QStringLiteral("zoom"), QString::number(percent));
}

int largestFittingZoom(QSize available, QSize size)
{
    int fitting = ZoomLevels.front();
    for (const int percent : ZoomLevels) {
        if (size.width() * percent <= available.width() * 100 && size.height() * percent <= available.height() * 100)
            fitting = percent;
    }
    return fitting;
}

double zoomedScaleFactor(int percent, const QString &ownFactor)
{
    bool ok = false;
    double own = ownFactor.trimmed().toDouble(&ok);
    if (!ok || own <= 0)
        own = 1;
    return own * percent / 100.0;
}

void applyStoredZoom()
{
    if (!qEnvironmentVariableIsSet(OwnScaleFactorVariable))
        qputenv(OwnScaleFactorVariable, qgetenv(ScaleFactorVariable));
    const QString own = qEnvironmentVariable(OwnScaleFactorVariable);
    const int percent = storedZoom().value_or(100);
    if (percent == 100 && own.isEmpty()) {
        qunsetenv(ScaleFactorVariable);
        return;
    }
    qputenv(ScaleFactorVariable, QByteArray::number(zoomedScaleFactor(percent, own)));
}

void restoreOwnScaleFactor()
{
    const QByteArray own = qgetenv(OwnScaleFactorVariable);
    if (own.isEmpty())
        qunsetenv(ScaleFactorVariable);
    else
        qputenv(ScaleFactorVariable, own);
}

bool chooseZoomAtFirstStart()
{
    if (storedZoom())
        return false;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int percent = screen ? largestFittingZoom(screen->availableGeometry().size(), WindowWithFrame) : 100;
    // A zoom that cannot be stored would be chosen at every start: stay at 100 % then.
    return storeZoom(percent) && percent != 100;
}

void restartProgram(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return;
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The program file as the system knows it, not argv[0], which may be a bare name; by its own
    // name, so that the restarted process keeps its name ("exe" when started through the link).
    const QByteArray self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toLocal8Bit();
    execv(self.constData(), argv.data());
}
