// Instance copies: one per file and modification time inside the private temporary folder, so
// that neither two files of one name nor a file written again share a copy.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/InstanceCopies.h"
#include "platform/PrivateTempFolder.h"

namespace tavomir {
namespace {

QString Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void SetModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

TEST(InstanceCopies, WithoutATagTheFileItselfIsRead) {
    QTemporaryDir folder;
    const QString file = Write(folder.filePath(QStringLiteral("a.png")), "one");
    EXPECT_EQ(CopyToInstanceTemp(file, QString()), file);
}

TEST(InstanceCopies, EachFileAndDateGetsItsOwnPrivateCopy) {
    QTemporaryDir folder;
    const QString first = Write(folder.filePath(QStringLiteral("x/a.png")), "first");
    const QString second = Write(folder.filePath(QStringLiteral("y/a.png")), "other");
    const QString firstCopy = CopyToInstanceTemp(first, QStringLiteral("7"));
    const QString secondCopy = CopyToInstanceTemp(second, QStringLiteral("7"));
    EXPECT_TRUE(firstCopy.startsWith(PrivateTempFolder())) << firstCopy.toStdString();
    EXPECT_NE(firstCopy, secondCopy);
    EXPECT_EQ(Read(firstCopy), "first");
    EXPECT_EQ(Read(secondCopy), "other");
    EXPECT_EQ(CopyToInstanceTemp(first, QStringLiteral("7")), firstCopy) << "an unchanged file keeps its copy";

    // Written again to the same size: a new date, a new copy with the new content.
    const QDateTime before = QFileInfo(first).lastModified();
    Write(first, "FIRST");
    SetModified(first, before.addSecs(10));
    const QString rewrittenCopy = CopyToInstanceTemp(first, QStringLiteral("7"));
    EXPECT_NE(rewrittenCopy, firstCopy);
    EXPECT_EQ(Read(rewrittenCopy), "FIRST");
}

}  // namespace
}  // namespace tavomir
