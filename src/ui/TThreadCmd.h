// TThreadCmd: a thread that starts one program, detached, from an argument vector (never through
// a shell), and frees itself once the program was started.
#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

namespace tavomir {

// Made with new, given its program and arguments, then started; the caller must not touch it
// after start(), since it deletes itself when done.
class TThreadCmd : public QThread {
    Q_OBJECT
public:
    TThreadCmd();

    void SetCommand(const QString& programFile) { FProgram = programFile; }
    void SetParameters(const QStringList& parameters) { FParameters = parameters; }

protected:
    // Without a program or without arguments nothing is started. The thread does not wait for
    // the program.
    void run() override;

private:
    QString FProgram;
    QStringList FParameters;
};

}  // namespace tavomir
