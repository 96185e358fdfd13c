#pragma once
// A small HTTP server on 127.0.0.1 for tests that fetch pages: it answers GET
// requests with the pages set for their paths (404 otherwise), can hold an
// answer back to let a client time out, and shuts itself down after a
// bounded lifetime so a failing test never leaves it running.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Page
    {
        QByteArray body;
        QByteArray contentType = "text/html";
        bool hold = false; // never answer: the client must give up
    };

    explicit LocalHttpServer(int lifetimeMs = 30000, QObject* parent = nullptr);
    ~LocalHttpServer() override;

    bool listen();
    // "127.0.0.1:port", as the online update's host setting takes it.
    QString host() const;
    // Path with query, as the request line names it.
    void setPage(const QByteArray& pathAndQuery, const Page& page);
    QStringList requests() const { return m_requests; }
    void close();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);

    QTcpServer m_server;
    QTimer m_lifetime;
    QMap<QByteArray, Page> m_pages;
    QMap<QTcpSocket*, QByteArray> m_pending;
    QList<QPointer<QTcpSocket>> m_held;
    QStringList m_requests;
};
