// The name dialog's upload button against the real server: what the player reads after the upload.
#include "ModalDriver.h"
#include "ServerProcess.h"
#include "TestEnvironment.h"
#include "highscore/UnitName.h"
#include "platform/MessageRecorder.h"
#include "services/multilang.h"
#include "services/settings.h"
#include "widgets/kvbutton.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST(NameDialogAgainstTheServer, ThePlayerReadsWhereTheResultLandedOrWhyNot)
{
    // Each run uses its own database file in a test folder. If the server did not start, its
    // output explains why.
    ServerProcess server(makeTestFolder(QStringLiteral("dialog")) + QStringLiteral("/highscore.sqlite"));
    ASSERT_TRUE(server.isListening()) << server.output().toStdString();
    // The dialog is pointed at this server, with the stored guid and no proxy.
    qputenv("ORELODE_HIGHSCORE_URL", server.baseUrl());
    ASSERT_TRUE(WriteSetting(QStringLiteral("guid"), QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}")));
    ASSERT_TRUE(WriteSetting(QStringLiteral("proxyip"), QString()));

    const struct {
        const char *name;
        QString shown;
        MessageIcon icon;
    } cases[] = {
        {"Mia", QStringLiteral("Gespeichert: Platz 1 der Bestenliste (normales Spiel)."), MessageIcon::None},
        {"Ein Name, der länger ist als dreißig Zeichen",
         QStringLiteral("Nicht gespeichert: Der Name ist zu lang (höchstens 30 Zeichen)."), MessageIcon::Error},
    };
    MessageRecorder messages;
    TformName dialog;
    for (const auto &c : cases) {
        messages.clear();
        dialog.setResult({900, 1, 2, 40});
        ModalDriver driver;
        driver.then([&](QWidget *) {
            dialog.Edit1->setText(QString::fromUtf8(c.name));
            dialog.kvbHochladen->click();
            dialog.KVButton1->click();
        });
        dialog.ShowForEntry();
        ASSERT_EQ(messages.messages().size(), 1) << c.name;
        EXPECT_EQ(messages.messages().first().text, c.shown);
        EXPECT_EQ(messages.messages().first().icon, c.icon);
    }
    // The variable is cleared so that later tests do not talk to this server.
    qunsetenv("ORELODE_HIGHSCORE_URL");
}
