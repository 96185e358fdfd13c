/*
 * Answers each request once over HTTP/1.1. A socket buffers its bytes until the blank line that
 * ends the headers, the path picks a page, and the answer goes out with Connection: close before
 * the server disconnects. Held pages keep their sockets unanswered until close, which the lifetime
 * timer also calls, aborts them. Every path, 404s included, is recorded in arrival order.
 */
#include "local_http_server.h"

#include <QHostAddress>

LocalHttpServer::LocalHttpServer(int lifetimeMs, QObject* parent) : QObject(parent)
{
    m_lifetime.setSingleShot(true);
    connect(&m_lifetime, &QTimer::timeout, this, &LocalHttpServer::close);
    m_lifetime.start(lifetimeMs);
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
}

LocalHttpServer::~LocalHttpServer()
{
    close();
    // The sockets go before the bookkeeping they report to.
    const auto sockets = m_server.findChildren<QTcpSocket*>();
    for (QTcpSocket* s : sockets) {
        s->disconnect(this);
        delete s;
    }
}

bool LocalHttpServer::listen()
{
    // Port 0 lets the system choose a free port, which host() then reports.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString LocalHttpServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

void LocalHttpServer::setPage(const QByteArray& pathAndQuery, const Page& page)
{
    m_pages[pathAndQuery] = page;
}

void LocalHttpServer::close()
{
    m_server.close();
    for (const auto& s : std::as_const(m_held)) {
        if (s)
            s->abort();
    }
    m_held.clear();
    const auto sockets = m_server.findChildren<QTcpSocket*>();
    for (QTcpSocket* s : sockets)
        s->abort();
}

void LocalHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A socket dropped before its request finished leaves no buffer behind in m_pending.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_pending.remove(socket); });
    }
}

void LocalHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_pending[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        // Headers that pass 64 KiB without the blank line get the socket aborted instead of being
        // buffered further.
        if (buffer.size() > 64 * 1024)
            socket->abort();
        return;
    }
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    // Only the second word of the request line is used: "GET /a?b=1 HTTP/1.1" gives "/a?b=1". The
    // method is not checked, and any body goes with the cleared buffer.
    const QByteArray path = requestLine.size() >= 2 ? requestLine.at(1) : QByteArray();
    m_requests << QString::fromLatin1(path);
    const auto it = m_pages.constFind(path);
    if (it != m_pages.constEnd() && it->hold) {
        m_held << socket;
        return;
    }
    QByteArray answer;
    if (it == m_pages.constEnd()) {
        answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    } else {
        answer = "HTTP/1.1 200 OK\r\nContent-Type: " + it->contentType +
                 "\r\nContent-Length: " + QByteArray::number(it->body.size()) + "\r\nConnection: close\r\n\r\n" +
                 it->body;
    }
    socket->write(answer);
    socket->disconnectFromHost();
}
