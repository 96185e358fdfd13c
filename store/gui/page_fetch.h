#pragma once
// Fetches one web page as text for the online update, over
// QNetworkAccessManager, with a time-out for the whole transfer, a cap on the
// size of the answer and cancel. It reports the transfer states 1 to 11 of
// the online-update dialog as the request goes on.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
#include <QNetworkReply>

class PageFetch : public QObject
{
    Q_OBJECT
public:
    // A page beyond this size is no results page.
    static constexpr qint64 kDefaultMaxBytes = 8 * 1024 * 1024;

    struct Result
    {
        bool ok = false;
        QString text;  // the decoded page
        QString error; // why the fetch failed, in the system's words
    };

    explicit PageFetch(QObject* parent = nullptr);
    ~PageFetch() override;

    void setTimeOut(int milliseconds) { m_timeOutMs = milliseconds; }
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }

    // Starts the request; `finished` follows (also after cancel).
    void start(const QUrl& url);
    // Fetches the page and returns when it is done; events run meanwhile.
    Result fetch(const QUrl& url);
    // Ends any request still open.
    void cancel();
    bool isRunning() const { return m_reply != nullptr; }

signals:
    void stateChanged(int state);
    void finished(const PageFetch::Result& result);

private:
    void abortWith(const QString& error);
    void onReadyRead();
    void onFinished();

    QNetworkAccessManager* m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    QByteArray m_body;
    QString m_abortError;
    int m_timeOutMs = 30000;
    qint64 m_maxBytes = kDefaultMaxBytes;
};
