// The messages Qt's logging receives while a TCapturedMessages lives, for tests of what a
// recovering check reports.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tavomir::testing {

// Qt's message handler takes no context, so the messages go to this one list.
inline QStringList CapturedMessageList;

class TCapturedMessages {
public:
    TCapturedMessages() : FPrevious(qInstallMessageHandler(&Capture)) { CapturedMessageList.clear(); }
    ~TCapturedMessages() {
        qInstallMessageHandler(FPrevious);
        CapturedMessageList.clear();
    }
    TCapturedMessages(const TCapturedMessages&) = delete;
    TCapturedMessages& operator=(const TCapturedMessages&) = delete;

    const QStringList& Messages() const { return CapturedMessageList; }

private:
    static void Capture(QtMsgType, const QMessageLogContext&, const QString& message) { CapturedMessageList.append(message); }

    QtMessageHandler FPrevious;
};

}  // namespace tavomir::testing
