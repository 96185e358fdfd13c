/*
 * Runs one GET at a time: start cancels any earlier reply, sends the request, maps the reply's
 * signals onto states 1 to 11 and arms a single-shot timer for the whole transfer. The body
 * gathers in m_body and is held to m_maxBytes, and onFinished builds the Result, drops the reply
 * and emits finished. abortWith stores a reason before aborting, so onFinished reports that reason
 * instead of the network's error. fetch wraps start in a local event loop that runs until
 * finished.
 */
#include "store/gui/page_fetch.h"

#include "store/core/online_update.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

PageFetch::PageFetch(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { abortWith(QStringLiteral("读取网页超时（%1 秒内没有完成）").arg((m_timeOutMs + 999) / 1000)); });
}

PageFetch::~PageFetch()
{
    if (m_reply) {
        // Disconnecting first keeps the abort from calling onFinished on an object being
        // destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void PageFetch::start(const QUrl& url)
{
    cancel();
    m_body.clear();
    // Cleared after cancel, because cancel leaves its own reason here.
    m_abortError.clear();
    QNetworkRequest request(url);
    // Redirects are followed unless they lead to a less secure scheme.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    emit stateChanged(1);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::socketStartedConnecting, this, [this] {
        emit stateChanged(2);
        emit stateChanged(3);
    });
    connect(m_reply, &QNetworkReply::requestSent, this, [this] {
        emit stateChanged(4);
        emit stateChanged(5);
        emit stateChanged(6);
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length above the cap ends the transfer before the body is read.
        if (length.isValid() && length.toLongLong() > m_maxBytes) {
            abortWith(QStringLiteral("网页内容过大（超过 %1 字节）").arg(m_maxBytes));
            return;
        }
        emit stateChanged(7);
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &PageFetch::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &PageFetch::onFinished);
    m_timer.start(m_timeOutMs);
}

void PageFetch::onReadyRead()
{
    if (!m_reply)
        return;
    // At most one byte beyond the cap is read, enough to tell an oversize body: with the 8 MiB cap
    // and 8 MiB already held, one more byte is read and the size test fails.
    m_body += m_reply->read(m_maxBytes + 1 - m_body.size());
    if (m_body.size() > m_maxBytes)
        abortWith(QStringLiteral("网页内容过大（超过 %1 字节）").arg(m_maxBytes));
}

void PageFetch::abortWith(const QString& error)
{
    if (!m_reply)
        return;
    m_abortError = error;
    m_reply->abort(); // finished follows with the abort error
}

void PageFetch::cancel()
{
    abortWith(QStringLiteral("读取网页已取消"));
}

void PageFetch::onFinished()
{
    m_timer.stop();
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // Cleared before any signal goes out, so cancel or abortWith from a receiver do nothing and
    // isRunning is false.
    m_reply = nullptr;
    Result result;
    // A stored abort reason (time-out, size, cancel) takes precedence over the reply's own error.
    if (m_abortError.isEmpty() && reply->error() == QNetworkReply::NoError) {
        m_body += reply->read(m_maxBytes + 1 - m_body.size());
        if (m_body.size() > m_maxBytes) {
            result.error = QStringLiteral("网页内容过大（超过 %1 字节）").arg(m_maxBytes);
        } else {
            emit stateChanged(8);
            result.ok = true;
            result.text = upgrade::decodePage(m_body, reply->rawHeader("Content-Type"));
        }
    } else {
        result.error =
            m_abortError.isEmpty() ? QStringLiteral("读取网页失败：%1").arg(reply->errorString()) : m_abortError;
    }
    reply->deleteLater();
    m_body.clear();
    if (result.ok) {
        emit stateChanged(9);
        emit stateChanged(10);
    } else {
        emit stateChanged(11);
    }
    emit finished(result);
}

PageFetch::Result PageFetch::fetch(const QUrl& url)
{
    QEventLoop loop;
    Result result;
    bool done = false;
    const auto c = connect(this, &PageFetch::finished, &loop, [&](const Result& r) {
        result = r;
        done = true;
        loop.quit();
    });
    start(url);
    // finished can already have come inside start; the loop is entered only if not, since
    // otherwise nothing would quit it.
    if (!done)
        loop.exec();
    // Disconnected so a later finished does not write to this call's locals after it returns.
    disconnect(c);
    return result;
}
