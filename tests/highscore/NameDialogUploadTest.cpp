// The name dialog's upload button against a local server.
#include "ModalDriver.h"
#include "LocalHttpServer.h"
#include "highscore/UnitName.h"
#include "platform/Md5.h"
#include "platform/MessageRecorder.h"
#include "dialogs/UnitProxy.h"
#include "services/multilang.h"
#include "services/settings.h"
#include "widgets/kvbutton.h"

#include <QLineEdit>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString guid = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");

// The upload goes to `base`; the player's guid is stored and no proxy is set.
struct Service {
    // The guid is stored because the dialog puts the stored guid into the form. The proxy port is
    // set but the IP is empty, and requests still reach the server directly.
    explicit Service(const QByteArray &base)
    {
        qputenv("ORELODE_HIGHSCORE_URL", base);
        EXPECT_TRUE(WriteSetting(QStringLiteral("guid"), guid));
        EXPECT_TRUE(WriteSetting(QStringLiteral("proxyip"), QString()));
        EXPECT_TRUE(WriteSetting(QStringLiteral("proxyport"), QStringLiteral("8080")));
    }
    ~Service() { qunsetenv("ORELODE_HIGHSCORE_URL"); }
};

// Opens the name dialog for `result`, runs `inside` while it is open, and closes it.
QString showAndRun(TformName &dialog, const UploadResult &result, const std::function<void()> &inside)
{
    // The result must be set before the dialog opens. The driver runs inside once the modal dialog
    // shows, then clicks KVButton1, which closes the dialog so ShowForEntry returns.
    dialog.setResult(result);
    ModalDriver driver;
    driver.then([&](QWidget *) {
        inside();
        dialog.KVButton1->click();
    });
    return dialog.ShowForEntry();
}

quint16 closedPort()
{
    // The probe is destroyed on return, which frees its port, so connecting to that port is
    // refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

TEST(NameDialogUpload, SendsTheResultOnceAndShowsTheReplyAsItIs)
{
    // The reply reads like an error but comes with status 200, and the dialog shows it unchanged
    // and without an icon.
    LocalHttpServer server([](const HttpRequest &) {
        return LocalHttpServer::response(200, "Fehler: Hash stimmt nicht");
    });
    Service service(server.baseUrl());
    MessageRecorder messages;
    TformName dialog;
    const struct {
        UploadResult result;
        QByteArray tail;
    } cases[] = {
        {{1234, 1, 3, 60}, "&spielart=1&level=3&hash=" + Md5Hex(QByteArray("1238")).toLatin1()},
        // DeathMatch: the columns delivered go as level, and into the hash.
        {{5000, 2, 1, 120}, "&spielart=2&level=120&hash=" + Md5Hex(QByteArray("5122")).toLatin1()},
    };
    // One dialog serves both cases, so request counts are taken relative to the count before each
    // case.
    for (const auto &c : cases) {
        messages.clear();
        const int before = server.requests().size();
        showAndRun(dialog, c.result, [&] {
            dialog.Edit1->setText(QStringLiteral("Anna Lena"));
            dialog.kvbHochladen->click();
            EXPECT_FALSE(dialog.kvbHochladen->isEnabled());
            dialog.kvbHochladen->click();   // a second click sends nothing
        });
        // before + 1 shows that the disabled button dropped the second click.
        ASSERT_EQ(server.requests().size(), before + 1);
        const HttpRequest &request = server.requests().last();
        EXPECT_TRUE(request.target.endsWith("/savetohighscore.php")) << request.target.toStdString();
        EXPECT_EQ(request.body, "action=savehighscore&spiel=orp&spieler=Anna%20Lena&punkte="
                                    + QByteArray::number(c.result.score)
                                    + "&version=1.52&premium=1&guid=%7B6F9619FF-8B86-D011-B42D-00C04FC964FF%7D"
                                    + c.tail);
        // Each upload yields exactly one message, the reply text.
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, QStringLiteral("Fehler: Hash stimmt nicht"));
        EXPECT_EQ(messages.messages().first().icon, MessageIcon::None);
    }
}

TEST(NameDialogUpload, NameChecksSendNothingAndKeepTheButton)
{
    LocalHttpServer server([](const HttpRequest &) { return LocalHttpServer::response(200, "ok"); });
    Service service(server.baseUrl());
    MessageRecorder messages;
    TformName dialog;
    const struct {
        const char16_t *name;
        MessageAnswer answer;   // to the default-name question (text 102)
        int textId;
        bool sent;
    } cases[] = {
        {u"", MessageAnswer::Yes, 101, false},
        {u"   ", MessageAnswer::Yes, 101, false},
        {u" SPIELER ", MessageAnswer::No, 102, false},
        {u"spieler", MessageAnswer::Yes, 102, true},
    };
    for (const auto &c : cases) {
        messages.clear();
        // Only the default-name question consumes an answer, so one is queued just for text 102.
        if (c.textId == 102)
            messages.queueAnswer(c.answer);
        const int before = server.requests().size();
        bool enabledAfter = false;
        showAndRun(dialog, {900, 1, 2, 40}, [&] {
            dialog.Edit1->setText(QString::fromUtf16(c.name));
            dialog.kvbHochladen->click();
            enabledAfter = dialog.kvbHochladen->isEnabled();
        });
        const QString shownName = QString::fromUtf16(c.name);
        // Only the first message is checked, which is the name check's own. When Yes lets the
        // upload go out, the reply follows it.
        ASSERT_FALSE(messages.messages().isEmpty()) << shownName.toStdString();
        const Message &first = messages.messages().first();
        EXPECT_EQ(first.text, GetText(c.textId));
        if (c.textId == 101) {
            EXPECT_EQ(first.caption, GetText(TextId::NoticeCaption));
            EXPECT_EQ(first.icon, MessageIcon::Warning);
        } else {
            EXPECT_EQ(first.caption, GetText(TextId::QuestionCaption));
            EXPECT_EQ(first.buttons, MessageButtons::YesNo);
            EXPECT_EQ(first.defaultAnswer, MessageAnswer::Yes);
        }
        EXPECT_EQ(server.requests().size(), before + (c.sent ? 1 : 0)) << shownName.toStdString();
        // A blocked upload leaves the button enabled for another try, while a sent one disables
        // it.
        EXPECT_EQ(enabledAfter, !c.sent) << shownName.toStdString();
    }
}

TEST(NameDialogUpload, FailuresAreShownAsErrorsAndDisableTheButton)
{
    LocalHttpServer silent([](const HttpRequest &) { return QByteArray(); });
    const struct {
        const char *what;
        QByteArray base;
    } cases[] = {
        {"refused", "http://127.0.0.1:" + QByteArray::number(closedPort()) + "/"},
        {"no answer", silent.baseUrl()},
        {"server error", {}},
    };
    // This server is created after the case table, which is why the server-error case names no
    // URL.
    LocalHttpServer failing([](const HttpRequest &) { return LocalHttpServer::response(500, "boom"); });
    for (const auto &c : cases) {
        Service service(c.base.isEmpty() ? failing.baseUrl() : c.base);
        MessageRecorder messages;
        // A new dialog for each case starts each one with the upload button enabled.
        TformName dialog;
        // This keeps the no-answer case short.
        dialog.setUploadTimeout(300);
        bool enabledAfter = true;
        showAndRun(dialog, {900, 1, 2, 40}, [&] {
            dialog.Edit1->setText(QStringLiteral("Mia"));
            dialog.kvbHochladen->click();
            enabledAfter = dialog.kvbHochladen->isEnabled();
        });
        // Unlike a failed name check, a failed transfer disables the button.
        EXPECT_FALSE(enabledAfter) << c.what;
        ASSERT_EQ(messages.messages().size(), 1) << c.what;
        EXPECT_EQ(messages.messages().first().icon, MessageIcon::Error) << c.what;
        EXPECT_EQ(messages.messages().first().caption, GetText(TextId::ErrorCaption)) << c.what;
        EXPECT_FALSE(messages.messages().first().text.isEmpty()) << c.what;
    }
}

TEST(NameDialogUpload, ProxySetInTheProxyDialogCarriesTheUpload)
{
    LocalHttpServer proxy([](const HttpRequest &) { return LocalHttpServer::response(200, "via proxy"); });
    Service service("http://highscore.example.invalid/");
    MessageRecorder messages;
    TformProxy proxyDialog;
    // Passing the proxy dialog in lets btnProxy open this instance, so the second step below can
    // fill it.
    TformName dialog(&proxyDialog);
    dialog.setResult({900, 1, 2, 40});
    ModalDriver driver;
    // The steps run in the order the dialogs appear: the first for the name dialog, the second for
    // the proxy dialog opened from within it by btnProxy.
    driver.then([&](QWidget *) {
        dialog.Edit1->setText(QStringLiteral("Mia"));
        dialog.btnProxy->click();   // opens the proxy dialog, driven below
        // The upload runs only after the proxy dialog has been confirmed, so it must use the new
        // settings.
        dialog.kvbHochladen->click();
        dialog.KVButton1->click();
    });
    driver.then([&](QWidget *) {
        proxyDialog.eIP->setText(QStringLiteral("127.0.0.1"));
        proxyDialog.ePort->setValue(proxy.port());
        proxyDialog.KVButton1->click();
    });
    dialog.ShowForEntry();
    // shown() lists the opened dialogs by object name, which shows the proxy dialog appeared
    // inside the name dialog.
    EXPECT_EQ(driver.shown(), (QStringList{QStringLiteral("formName"), QStringLiteral("formProxy")}));
    // Confirming the proxy dialog stored its port in settings.
    EXPECT_EQ(ReadSetting(QStringLiteral("proxyport")), QString::number(proxy.port()));
    ASSERT_EQ(proxy.requests().size(), 1);
    // The unresolvable host and the absolute target show that the request went through the proxy.
    EXPECT_EQ(proxy.requests().first().target, "http://highscore.example.invalid/savetohighscore.php");
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, QStringLiteral("via proxy"));
}
