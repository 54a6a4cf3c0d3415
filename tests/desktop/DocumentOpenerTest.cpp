// The desktop library makes the shell open documents and addresses through QDesktopServices.
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

// Receives what QDesktopServices hands to the handler of a URL scheme (outside the anonymous
// namespace, for the meta-object code).
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
    Q_INVOKABLE void open(const QUrl &url) { opened.append(url); }
};

namespace {

TEST(DocumentOpener, AddressesGoThroughQDesktopServices)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("kvtest"), &catcher, "open");
    const bool opened = shellOpen(QStringLiteral("kvtest://host/a%20b?x=1"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("kvtest"));
    EXPECT_TRUE(opened);
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("kvtest://host/a%20b?x=1"))});
}

} // namespace

#include "DocumentOpenerTest.moc"
