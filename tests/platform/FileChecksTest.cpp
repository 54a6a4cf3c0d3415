// The checks around reading and replacing a user's file: which paths a reader refuses before
// opening them, and syncing the folder of a replaced file.
#include "TestEnvironment.h"
#include "platform/FolderSync.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QSaveFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// isSpecialFile follows links, so the link to the FIFO counts like the FIFO itself. A FIFO, a
// bound Unix socket and device nodes are special; a regular file, a folder and a missing path are
// not.
TEST(RegularFile, PipesDevicesAndSocketsAreSpecialFilesAndFoldersAreNot)
{
    const QString folder = makeTestFolder(QStringLiteral("special-files"));
    const QString regular = folder + QStringLiteral("/plain.txt");
    QFile file(regular);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString fifo = folder + QStringLiteral("/pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFifo = folder + QStringLiteral("/link-to-pipe");
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString socketPath = folder + QStringLiteral("/socket");
    // Binding the socket to a path puts a socket entry in the folder; the handle stays open
    // through the checks and is closed at the end.
    const int socketHandle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketPath);
    // sun_path is a fixed array; keeping the name strictly shorter leaves room for the terminating
    // NUL that address{} zeroed.
    ASSERT_LT(size_t(encoded.size()), sizeof address.sun_path);
    std::copy(encoded.begin(), encoded.end(), address.sun_path);
    ASSERT_EQ(::bind(socketHandle, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    const struct {
        QString path;
        bool special;
    } cases[] = {
        {regular, false},
        {folder, false},
        {folder + QStringLiteral("/missing"), false},
        {fifo, true},
        {linkToFifo, true},
        {socketPath, true},
        {QStringLiteral("/dev/null"), true},
        {QStringLiteral("/dev/zero"), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isSpecialFile(c.path), c.special) << c.path.toStdString();
    ::close(socketHandle);
}

// QSaveFile::commit replaces the file; syncFolderOf then succeeds for its folder and for a bare
// relative name, whose folder is the working folder, and fails when the folder does not exist.
TEST(FolderSync, SyncsTheFolderOfAReplacedFile)
{
    const QString folder = makeTestFolder(QStringLiteral("synced"));
    const QString path = folder + QStringLiteral("/saved.dat");
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("new");
    ASSERT_TRUE(file.commit());
    EXPECT_TRUE(syncFolderOf(path));
    EXPECT_TRUE(syncFolderOf(QStringLiteral("relative-name-in-the-working-folder.dat")));
    EXPECT_FALSE(syncFolderOf(folder + QStringLiteral("/no-such-folder/saved.dat")));
}
