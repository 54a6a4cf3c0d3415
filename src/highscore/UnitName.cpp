// The name dialog of a new highscore: the name entry and the upload button.
#include "UnitName.h"

#include "platform/MessageService.h"
#include "dialogs/UnitProxy.h"
#include "services/multilang.h"
#include "services/settings.h"
#include "sound/SoundEvent.h"
#include "widgets/kvbutton.h"
#include "widgets/texturen.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// A pixelSize of 0 or less keeps the inherited font size, as Label3 and Label1 use; the bold flag
// is always applied.
QLabel *transparentLabel(QWidget *parent, const QString &name, int pixelSize, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font = label->font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

TformName::TformName(TformProxy *proxyDialog, SoundEvent playSoundEvent, QWidget *parent)
    : QDialog(parent), m_proxyDialog(proxyDialog), m_playSoundEvent(std::move(playSoundEvent))
{
    setObjectName(QStringLiteral("formName"));
    makeFixedDialog(this, QSize(400, 244));
    m_frame = makeTexturedFrame(this);
    Label901 = m_frame.label;
    Texturpanel1 = m_frame.panel;
    QWidget *panel = Texturpanel1;
    const int left = 16;
    // The label and edit width: the panel width less a 16-pixel margin on each side.
    const int width = panel->width() - 2 * left;

    Label2 = transparentLabel(panel, QStringLiteral("Label2"), 19, true);
    Label2->setGeometry(left, 12, width, 26);
    Label3 = transparentLabel(panel, QStringLiteral("Label3"), 0, false);
    Label3->setWordWrap(true);
    Label3->setGeometry(left, 42, width, 34);
    Label1 = transparentLabel(panel, QStringLiteral("Label1"), 0, false);
    Label1->setGeometry(left, 78, width, 18);

    Label4 = transparentLabel(panel, QStringLiteral("Label4"), 11, true);
    Label4->setGeometry(left, 106, width, 16);
    // The preset name is the one that checkUploadName reports as DefaultName, in any letter case.
    Edit1 = new QLineEdit(QStringLiteral("Spieler"), panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QFont editFont = Edit1->font();
    editFont.setBold(true);
    Edit1->setFont(editFont);
    Edit1->setGeometry(left, 123, width, 26);
    // As the buddy, the edit receives focus when the label's shortcut is used.
    Label4->setBuddy(Edit1);

    // Two buttons with a 12-pixel gap between them; for example, a width of 368 gives (368 - 12) /
    // 2 = 178 each, with the proxy button flush right.
    const int buttonWidth = (width - 12) / 2;
    kvbHochladen = makeButton(panel, QStringLiteral("kvbHochladen"), ButtonYellow, left, 163, buttonWidth);
    btnProxy = makeButton(panel, QStringLiteral("btnProxy"), ButtonTeal, left + width - buttonWidth, 163, buttonWidth);
    KVButton1 = makeButton(panel, QStringLiteral("KVButton1"), ButtonLime, left + width - 120, 203, 120);
    // The OK caption is fixed here and is not changed by setCaptions.
    KVButton1->setCaption(QStringLiteral("OK"));
    KVButton1->setDefault(true);
    KVButton1->setCancel(true);
    connect(KVButton1, &TKVButton::clicked, this, &QDialog::accept);
    connect(kvbHochladen, &TKVButton::clicked, this, &TformName::kvbHochladenClick);
    connect(btnProxy, &TKVButton::clicked, this, &TformName::btnProxyClick);
}

void TformName::setCaptions()
{
    setFrameCaption(m_frame, this, GetText(TextId::PlayerName));
    Label2->setText(GetText(TextId::Congratulations));
    Label3->setText(GetText(TextId::EarnedAPlace));
    Label1->setText(GetText(TextId::EnterYourName));
    Label4->setText(GetText(TextId::YourName));
    kvbHochladen->setCaption(GetText(TextId::UploadNow));
    btnProxy->setCaption(GetText(TextId::ProxySettingsCaption));
}

QString TformName::ShowForEntry()
{
    setCaptions();
    centreOnScreen(this);
    if (m_playSoundEvent)
        m_playSoundEvent(static_cast<int>(::SoundEvent::Highscore));
    // kvbHochladenClick disables the button after one attempt, so it is enabled again for each new
    // entry.
    kvbHochladen->setEnabled(true);
    Edit1->setFocus();
    // Selected so that typing replaces the preset name.
    Edit1->selectAll();
    exec();
    // The result of exec is ignored, so the name is returned whether the dialog was accepted or
    // closed.
    return Edit1->text();
}

void TformName::kvbHochladenClick()
{
    // An empty name only warns and returns with the button still enabled; the default name needs a
    // Yes, which is preselected here, unlike the delete question.
    switch (checkUploadName(Edit1->text())) {
    case NameCheck::Empty:
        showInfo(GetText(TextId::NoticeCaption), GetText(TextId::PleaseEnterAName), MessageIcon::Warning);
        return;
    case NameCheck::DefaultName:
        if (!askYesNo(GetText(TextId::QuestionCaption), GetText(TextId::ConfirmDefaultName), MessageAnswer::Yes))
            return;
        break;
    case NameCheck::Ok:
        break;
    }
    // One attempt per entry, whatever its outcome.
    kvbHochladen->setEnabled(false);
    // The guid comes from the "guid" setting and the result from setResult, which must have been
    // called first; otherwise m_result's defaults are sent.
    const QByteArray body = uploadFormBody(Edit1->text(), ReadSetting(QStringLiteral("guid")), m_result);
    // Blocks this slot until the reply arrives or m_uploadTimeout runs out, while window events
    // keep being processed.
    const UploadReply reply = postHighscore(body, m_uploadTimeout);
    // The reply text is shown either way: the service's answer on success, and the error text on
    // failure.
    if (reply.ok)
        showInfo(QStringLiteral("Orelode"), reply.text, MessageIcon::None);
    else
        showError(GetText(TextId::ErrorCaption), reply.text);
}

void TformName::btnProxyClick()
{
    // Created on first use with this dialog as its parent, then kept and reused for later clicks.
    if (!m_proxyDialog)
        m_proxyDialog = new TformProxy(this);
    m_proxyDialog->ShowModal();
}
