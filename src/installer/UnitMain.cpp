// TForm1: the installer's start-up box and the one run of the script's main.
#include "UnitMain.h"

#include "PackageError.h"
#include "PackageLocation.h"
#include "ScriptHostControls.h"
#include "ScriptHostMachine.h"
#include "ScriptHostPackage.h"
#include "platform/MessageService.h"

#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QFont boldFont(int pixelSize)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace

TForm1::TForm1(const QString &programPath, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint), KVOrdnerDialog1(this)
{
    setWindowTitle(QStringLiteral("Form1"));
    KVOrdnerDialog1.Title = QStringLiteral("Zielordner wählen");
    KVOrdnerDialog1.AllowNewDir = true;
    Timer1.setSingleShot(true);
    Timer1.setInterval(600);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    buildBox();
    FormCreate(programPath);
}

void TForm1::buildBox()
{
    setFixedSize(314, 113);
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);

    auto *caption = new QLabel(QStringLiteral("Installation wird vorbereitet..."), Panel1);
    caption->setFont(boldFont(16));
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(2, 2, 310, 109);

    // The version line keeps its place under the caption, centred on the box as designed
    // (left 105 of a 104-wide label), however wide the font draws it.
    Label1 = new QLabel(QStringLiteral("Kerv-Installer 3.5"), Panel1);
    Label1->setFont(boldFont(11));
    Label1->adjustSize();
    Label1->move(105 + (104 - Label1->width()) / 2, 88);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::fail(int exitCode)
{
    m_prepared = false;
    m_exitCode = exitCode;
}

void TForm1::FormCreate(const QString &programPath)
{
    m_packageFileName = packageFileNameFor(programPath);
    if (!QFileInfo(m_packageFileName).isFile()) {
        showError(QStringLiteral("Kritischer Fehler"),
                  QStringLiteral("Install Script ") + m_packageFileName + QStringLiteral(" nicht gefunden."));
        return fail(ExitNotStarted);
    }
    try {
        XML1.LoadFromFile(m_packageFileName);
    } catch (const PackageError &error) {
        showError(QStringLiteral("Kritischer Fehler"), error.message());
        return fail(ExitNotStarted);
    }
    // The host functions must be in place before the script is prepared: preparing registers
    // exactly those that have a handler.
    installPackageScriptFunctions(CInterpreterEx1.host(), XML1);
    installControlScriptFunctions(CInterpreterEx1.host(), XML1, m_objects, KVOrdnerDialog1);
    installMachineScriptFunctions(CInterpreterEx1.host(), XML1, m_uninstall);
    if (!CInterpreterEx1.load(XML1.GetString("xml.program.text")))
        return fail(ExitNotStarted);
    m_prepared = true;
    Timer1.start();
}

void TForm1::Timer1Timer()
{
    Timer1.stop();
    // The form stays the program's main window but shows nothing any more.
    setFixedSize(0, 0);
    hide();
    m_objects.reset();
    switch (CInterpreterEx1.runMain()) {
    case ScriptRunResult::Finished: m_exitCode = ExitFinished; break;
    case ScriptRunResult::NotStarted: m_exitCode = ExitNotStarted; break;
    case ScriptRunResult::RuntimeError: m_exitCode = ExitScriptError; break;
    }
    emit runFinished(m_exitCode);
}
