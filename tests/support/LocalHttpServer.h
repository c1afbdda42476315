// A tiny HTTP server on 127.0.0.1 for download tests: each path answers with a fixed raw
// response (status line, headers and body as given, so a test can also cut a body short). A
// held path keeps its connection open after the response until the server stops, as a server
// that sends its body ever so slowly does. A streamed path sends its head, then its chunk again
// and again with a pause between, until the client hangs up or the server stops: an endless
// body, or a trickle.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace tavomir::testing {

class TLocalHttpServer {
public:
    struct TStream {
        QByteArray Head;  // status line and headers, with the empty line that ends them
        QByteArray Chunk;
        int PauseMilliseconds = 0;
    };

    // Raw responses by request path (with its query, or without it for any query); an unknown
    // path gets a 404.
    explicit TLocalHttpServer(QMap<QByteArray, QByteArray> responses, QList<QByteArray> heldPaths = {},
                              QMap<QByteArray, TStream> streams = {})
        : FResponses(std::move(responses)), FHeldPaths(std::move(heldPaths)), FStreams(std::move(streams)) {
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(FSocket, 8);
        socklen_t length = sizeof address;
        ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length);
        FPort = ntohs(address.sin_port);
        FThread = std::thread([this] { Serve(); });
    }

    ~TLocalHttpServer() {
        FStopping = true;
        ::shutdown(FSocket, SHUT_RDWR);
        ::close(FSocket);
        FThread.join();
    }

    QString Url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(FPort).arg(path); }

    // The requests received so far, in order: each head with its body.
    QList<QByteArray> Requests() const {
        std::lock_guard lock(FMutex);
        return FRequests;
    }

    static QByteArray Response(int status, const QByteArray& body, const QByteArray& extraHeaders = {}) {
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

private:
    void Serve() {
        while (!FStopping) {
            const int client = ::accept(FSocket, nullptr, nullptr);
            if (client < 0) return;
            Answer(client);
            ::close(client);
        }
    }

    void Answer(int client) {
        QByteArray head;
        char buffer[1024];
        while (!head.contains("\r\n\r\n")) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            head.append(buffer, got);
        }
        // The body of a request that announces one is read too, so that the answer does not
        // meet unread bytes (which would reset the connection) and a test can look at it.
        const qsizetype headEnd = head.indexOf("\r\n\r\n") + 4;
        const qsizetype bodyLength = ContentLength(head.left(headEnd));
        while (head.size() < headEnd + bodyLength) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            head.append(buffer, got);
        }
        {
            std::lock_guard lock(FMutex);
            FRequests.append(head);
        }
        const QByteArray path = head.split(' ').value(1);
        // A request whose query the test cannot know (a time stamp) finds the path without it.
        const QByteArray bare = path.left(path.indexOf('?'));
        if (FStreams.contains(path)) return Stream(client, FStreams.value(path));
        const QByteArray response = FResponses.value(path, FResponses.value(bare, Response(404, "no such page")));
        ::send(client, response.constData(), static_cast<size_t>(response.size()), MSG_NOSIGNAL);
        while (FHeldPaths.contains(path) && !FStopping) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    void Stream(int client, const TStream& stream) {
        if (!SendAll(client, stream.Head)) return;
        while (!FStopping && SendAll(client, stream.Chunk))
            if (stream.PauseMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(stream.PauseMilliseconds));
    }

    static bool SendAll(int client, const QByteArray& bytes) {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t done = ::send(client, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
            if (done <= 0) return false;
            sent += done;
        }
        return true;
    }

    static qsizetype ContentLength(const QByteArray& head) {
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:")) return line.mid(15).trimmed().toLongLong();
        return 0;
    }

    QMap<QByteArray, QByteArray> FResponses;
    QList<QByteArray> FHeldPaths;
    QMap<QByteArray, TStream> FStreams;
    int FSocket = -1;
    int FPort = 0;
    std::atomic<bool> FStopping = false;
    std::thread FThread;
    mutable std::mutex FMutex;
    QList<QByteArray> FRequests;
};

}  // namespace tavomir::testing
