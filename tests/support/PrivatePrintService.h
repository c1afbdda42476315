// A print service of the test's own: the system's cupsd started in a private folder (its own
// configuration, spool, logs and output folder, listening on a socket in that folder, so that no
// system service is needed or touched), with one queue that prints to a PDF file in the folder
// and is the service's default printer, and on demand a second such queue that is not. The
// program finds it through CUPS_SERVER.
//
// The queue's device is a file in the folder and its driver the generic PDF printer of the print
// filters (Debian package cups-filters), which passes the PDF on as a PDF printer gets it: the
// PDF printer backend of printer-driver-cups-pdf reads its configuration only from the system's
// folder and writes into the job owner's home, so it cannot be kept inside the test's folder.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

namespace tavomir::testing {

class TPrivatePrintService {
public:
    static constexpr const char* QueueName = "tavomir-pdf";
    static constexpr const char* OtherQueueName = "tavomir-pdf-other";
    static constexpr const char* PdfDriver = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

    // The scheduler, the administration commands and the PDF driver are installed.
    static bool IsInstalled() {
        for (const char* program : {"cupsd", "lpadmin", "lpstat", "cupsreject"})
            if (Program(QString::fromLatin1(program)).isEmpty()) return false;
        return QFileInfo(QString::fromLatin1(PdfDriver)).isFile();
    }

    // Started with the PDF queue as its default printer, unless told to leave it without one.
    explicit TPrivatePrintService(bool withDefaultPrinter = true) {
        if (!IsInstalled() || !FFolder.isValid()) {
            FFailure = QStringLiteral("the print service is not installed");
            return;
        }
        if (!Start() || !AddPdfQueue(QueueName, withDefaultPrinter)) Stop();
    }

    ~TPrivatePrintService() { Stop(); }

    bool IsRunning() const { return FScheduler.state() == QProcess::Running && FFailure.isEmpty(); }
    // Why it is not running, with the end of the scheduler's error log.
    QString Failure() const { return FFailure; }
    // The value of CUPS_SERVER that reaches this service: its socket.
    QString Server() const { return FFolder.filePath(QStringLiteral("cups.sock")); }
    // The file the queue prints to; each job replaces the last one's.
    QString PrintedPdf(const char* queue = QueueName) const {
        return FFolder.filePath(QStringLiteral("out/%1.pdf").arg(QString::fromLatin1(queue)));
    }
    // The second queue, which prints to a PDF file of its own and is not the default printer.
    bool AddOtherQueue() { return IsRunning() && AddPdfQueue(OtherQueueName, false); }
    // The environment of a program that prints here.
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), Server());
        return environment;
    }

    // Waits until the queue has finished so many jobs in all and holds none waiting.
    bool WaitForCompletedJobs(int count, int timeoutMilliseconds = 60000, const char* queue = QueueName) const {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMilliseconds) {
            if (JobLines(QStringLiteral("not-completed"), queue).isEmpty() &&
                JobLines(QStringLiteral("completed"), queue).size() >= count)
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    int CompletedJobs(const char* queue = QueueName) const {
        return static_cast<int>(JobLines(QStringLiteral("completed"), queue).size());
    }
    // The media each finished job asked for ("iso_a4_210x297mm"), in the order of the jobs, once
    // the page log holds so many: the scheduler writes a job's line when the job ends.
    QStringList JobMedia(int count, int timeoutMilliseconds = 60000) const {
        QElapsedTimer timer;
        timer.start();
        QStringList lines;
        do {
            QFile log(FFolder.filePath(QStringLiteral("log/page_log")));
            lines = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts) : QStringList();
            if (lines.size() >= count) break;
            QThread::msleep(100);
        } while (timer.elapsed() < timeoutMilliseconds);
        // A line ends with the job's name, its media and its sides: "... deck iso_a4_210x297mm -".
        QStringList media;
        for (const QString& line : lines) {
            const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
            media.append(fields.size() >= 2 ? fields[fields.size() - 2] : QString());
        }
        return media;
    }
    // The queue refuses every job from now on, as a printer taken out of service does.
    bool RefuseJobs() const { return Run(QStringLiteral("cupsreject"), {QString::fromLatin1(QueueName)}); }
    // The scheduler's own log, for the message of a failed test.
    QString ErrorLog() const {
        QFile log(FFolder.filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(4000)) : QString();
    }

private:
    static QString Program(const QString& name) {
        return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                                     QStringLiteral("/sbin"), QStringLiteral("/bin")});
    }

    bool Start() {
        // Run as root, the scheduler hands the spool to the filters' own user: they must be able
        // to pass through the folder.
        ::chmod(QFile::encodeName(FFolder.path()).constData(), 0711);
        for (const char* folder : {"root", "spool", "spool/tmp", "cache", "state", "log", "out"})
            QDir().mkpath(FFolder.filePath(QString::fromLatin1(folder)));
        ::chmod(QFile::encodeName(FFolder.filePath(QStringLiteral("spool"))).constData(), 0755);
        ::chmod(QFile::encodeName(FFolder.filePath(QStringLiteral("out"))).constData(), 0755);
        WriteText(QStringLiteral("cupsd.conf"),
                  QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nDefaultAuthType None\nWebInterface No\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                      .arg(Server()));
        const QString folder = FFolder.path();
        WriteText(QStringLiteral("cups-files.conf"),
                  QStringLiteral("ServerRoot %1/root\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                                 "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                 "PageLog %1/log/page_log\nFileDevice Yes\n")
                      .arg(folder));
        FScheduler.setProcessChannelMode(QProcess::MergedChannels);
        FScheduler.start(Program(QStringLiteral("cupsd")),
                         {QStringLiteral("-f"), QStringLiteral("-c"), FFolder.filePath(QStringLiteral("cupsd.conf")),
                          QStringLiteral("-s"), FFolder.filePath(QStringLiteral("cups-files.conf"))});
        if (!FScheduler.waitForStarted(10000)) return Failed(QStringLiteral("cupsd did not start"));
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            if (FScheduler.state() != QProcess::Running)
                return Failed(QStringLiteral("cupsd ended: ") + QString::fromUtf8(FScheduler.readAll()));
            // "lpstat -r" succeeds either way; its answer tells.
            if (QFileInfo::exists(Server()) && Output(QStringLiteral("lpstat"), {QStringLiteral("-r")}).startsWith(u"scheduler is running"))
                return true;
            QThread::msleep(50);
        }
        return Failed(QStringLiteral("cupsd did not answer"));
    }

    bool AddPdfQueue(const char* name, bool asDefault) {
        const QString queue = QString::fromLatin1(name);
        if (!Run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                                             QStringLiteral("file://") + PrintedPdf(name), QStringLiteral("-P"),
                                             QString::fromLatin1(PdfDriver)}))
            return Failed(QStringLiteral("the PDF queue could not be added"));
        if (asDefault && !Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}))
            return Failed(QStringLiteral("the PDF queue could not be made the default"));
        return true;
    }

    QStringList JobLines(const QString& which, const char* queue) const {
        return Output(QStringLiteral("lpstat"), {QStringLiteral("-W"), which, QStringLiteral("-o"), QString::fromLatin1(queue)})
            .split(u'\n', Qt::SkipEmptyParts);
    }

    bool Run(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(Program(program), arguments);
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QString Output(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(Program(program), arguments);
        if (!process.waitForFinished(20000)) return QStringLiteral("%1 did not answer").arg(program);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    void WriteText(const QString& name, const QString& text) const {
        QFile file(FFolder.filePath(name));
        if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
    }

    bool Failed(const QString& why) {
        FFailure = why + u'\n' + ErrorLog();
        return false;
    }

    void Stop() {
        if (FScheduler.state() == QProcess::NotRunning) return;
        FScheduler.terminate();
        if (!FScheduler.waitForFinished(10000)) {
            FScheduler.kill();
            FScheduler.waitForFinished(5000);
        }
    }

    // In the system's temporary folder, whatever the test's own: the socket's path must stay short.
    QTemporaryDir FFolder{QStringLiteral("/tmp/tavomir-cups-XXXXXX")};
    QProcess FScheduler;
    QString FFailure;
};

}  // namespace tavomir::testing
