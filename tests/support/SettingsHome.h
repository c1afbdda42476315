// A test fixture that gives the settings file a fresh, private home folder for each test.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "platform/SettingsFile.h"

// The test main runs the standard paths in test mode, which places the data folder under
// $HOME/.qttest; pointing HOME at a temporary folder keeps tests apart from each other and from
// every real settings file.
class SettingsHomeTest : public ::testing::Test {
protected:
    QTemporaryDir Home;
    QByteArray SavedHome = qgetenv("HOME");

    void SetUp() override {
        ASSERT_TRUE(Home.isValid());
        qputenv("HOME", Home.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("HOME", SavedHome); }

    void WriteSettings(const QByteArray& bytes) {
        QFile file(tavomir::SettingsFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadSettings() const {
        QFile file(tavomir::SettingsFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
