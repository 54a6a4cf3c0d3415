// The name dialog of a new highscore: congratulates, asks for the name and offers to upload the
// result to the online highscore service.
#pragma once

#include "HighscoreUpload.h"
#include "dialogs/DialogFrame.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class TformProxy;

class TformName : public QDialog {
    Q_OBJECT
public:
    // Plays one of the game's sound events (the dialog plays SoundEvent::Highscore when it opens).
    using SoundEvent = std::function<void(int)>;

    // The proxy button opens `proxyDialog`; without one the dialog makes its own.
    explicit TformName(TformProxy *proxyDialog = nullptr, SoundEvent playSoundEvent = {}, QWidget *parent = nullptr);
    // The program's proxy dialog, created after this one at start-up.
    void setProxyDialog(TformProxy *proxyDialog) { m_proxyDialog = proxyDialog; }

    // The result the upload sends; EnterHighscore hands it in before showing the dialog.
    void setResult(const UploadResult &result) { m_result = result; }
    const UploadResult &result() const { return m_result; }

    // Shows the dialog modally for a new entry (its sound event, upload enabled again) and returns
    // the name field's text however the dialog was closed.
    QString ShowForEntry();
    void setCaptions();

    // The upload button: checks the name, then posts the result once and shows the reply.
    void kvbHochladenClick();
    // How long the upload waits for the service.
    void setUploadTimeout(int milliseconds) { m_uploadTimeout = milliseconds; }

    TLabel90 *Label901 = nullptr;
    TTexturpanel *Texturpanel1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Edit1 = nullptr;
    TKVButton *KVButton1 = nullptr;
    TKVButton *kvbHochladen = nullptr;
    TKVButton *btnProxy = nullptr;

private:
    void btnProxyClick();

    TexturedFrame m_frame;
    TformProxy *m_proxyDialog = nullptr;
    SoundEvent m_playSoundEvent;
    UploadResult m_result;
    int m_uploadTimeout = 30000;
};
