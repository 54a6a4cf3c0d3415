// The proxy dialog: what it shows, stores and corrects.
#include "ModalDriver.h"
#include "dialogs/UnitProxy.h"
#include "services/multilang.h"
#include "services/settings.h"
#include "widgets/kvbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void store(const QString &ip, const QString &port)
{
    ASSERT_TRUE(WriteSetting(QStringLiteral("proxyip"), ip));
    ASSERT_TRUE(WriteSetting(QStringLiteral("proxyport"), port));
}

QString setting(const char *name)
{
    return ReadSetting(QString::fromLatin1(name));
}

} // namespace

TEST(ProxyDialog, UnchangedCloseStoresWhatItShowed)
{
    const struct {
        const char16_t *storedIp, *storedPort;
        int shownPort;
        const char16_t *writtenPort;
    } cases[] = {
        {u"", u"", 1, u"1"},                       // a fresh account
        {u"  proxy.local ", u"8080", 8080, u"8080"},  // the address is kept as typed
        {u"10.0.0.1", u"abc", 1, u"1"},
        {u"10.0.0.1", u"0", 1, u"1"},
        {u"10.0.0.1", u"70000", 65534, u"65534"},
        {u"10.0.0.1", u" 3128 ", 3128, u"3128"},
    };
    TformProxy dialog;
    for (const auto &c : cases) {
        store(QString::fromUtf16(c.storedIp), QString::fromUtf16(c.storedPort));
        int shown = -1;
        QString shownIp;
        ModalDriver driver;
        driver.then([&](QWidget *) {
            shown = dialog.ePort->value();
            shownIp = dialog.eIP->text();
            dialog.KVButton1->click();
        });
        dialog.ShowModal();
        EXPECT_EQ(shown, c.shownPort) << QString::fromUtf16(c.storedPort).toStdString();
        EXPECT_EQ(shownIp, QString::fromUtf16(c.storedIp));
        EXPECT_EQ(setting("proxyip"), QString::fromUtf16(c.storedIp));
        EXPECT_EQ(setting("proxyport"), QString::fromUtf16(c.writtenPort)) << QString::fromUtf16(c.storedPort).toStdString();
    }
}

TEST(ProxyDialog, TypedValuesAreStoredWithThePortBroughtIntoRange)
{
    const struct {
        const char *typedPort;
        const char *writtenPort;
    } cases[] = {{"70000", "65534"}, {"8080", "8080"}, {"", "1"}, {"99999999999999999999", "65534"}};
    TformProxy dialog;
    for (const auto &c : cases) {
        store({}, {});
        ModalDriver driver;
        driver.then([&](QWidget *modal) {
            QTest::keyClicks(dialog.eIP, QStringLiteral("192.168.1.9"));
            dialog.ePort->selectAll();
            QTest::keyClick(dialog.ePort, Qt::Key_Delete);
            QTest::keyClicks(dialog.ePort, QString::fromLatin1(c.typedPort));
            // Letters cannot be typed into the port.
            QTest::keyClicks(dialog.ePort, QStringLiteral("x"));
            // Escape closes as well; the values are written all the same.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        dialog.ShowModal();
        EXPECT_EQ(setting("proxyip"), QStringLiteral("192.168.1.9"));
        EXPECT_EQ(setting("proxyport"), QString::fromLatin1(c.writtenPort)) << c.typedPort;
        EXPECT_EQ(dialog.ePort->value(), setting("proxyport").toInt());
    }
}

TEST(ProxyDialog, PortFieldCorrectsWhenLeft)
{
    TformProxy dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.ePort->setFocus();
    dialog.ePort->selectAll();
    QTest::keyClicks(dialog.ePort, QStringLiteral("70000"));
    EXPECT_EQ(dialog.ePort->text(), QStringLiteral("70000"));
    dialog.eIP->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dialog.ePort->text(), QStringLiteral("65534"));
    EXPECT_EQ(dialog.ePort->value(), 65534);
}

TEST(ProxyDialog, CaptionsFollowTheLanguage)
{
    const int previous = Language;
    TformProxy dialog;
    for (int language : {1, 2}) {
        Language = language;
        dialog.setCaptions();
        EXPECT_EQ(dialog.windowTitle(), GetText(TextId::EditProxySettings));
        EXPECT_EQ(dialog.lIP->text(), language == 1 ? QStringLiteral("IP-Adresse") : QStringLiteral("IP address"));
        EXPECT_EQ(dialog.lPort->text(), QStringLiteral("Port"));
        EXPECT_EQ(dialog.KVButton1->caption(), GetText(TextId::Close));
    }
    Language = previous;
    EXPECT_EQ(dialog.size(), QSize(306, 201));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}
