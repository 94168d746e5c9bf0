#include "platform/http.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include "platform/error.h"

namespace lumora {
namespace {

bool is_loopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

enum class Method { get, head };

QByteArray fetch(const Download& download, Method method) {
    if (!is_trusted_address(download.url)) throw Error("不安全的网址：" + download.url.toString());
    QNetworkRequest request(download.url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setTransferTimeout(download.read_timeout_ms);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);

    QNetworkAccessManager network;
    if (is_loopback(download.url)) network.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = method == Method::head ? network.head(request) : network.get(request);
    QEventLoop waiting;
    // Queued, because a reply must not be aborted from inside its own signals.
    const auto give_up = [reply] { QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection); };
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::redirected, &waiting, [&](const QUrl& target) {
        is_trusted_address(target) ? emit reply->redirectAllowed() : give_up();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &waiting, [&](qint64 received, qint64 size) {
        if (std::max(received, size) > download.max_size) return give_up();
        if (download.progress) download.progress(received, size);
    });
    if (download.total_timeout_ms > 0) QTimer::singleShot(download.total_timeout_ms, &waiting, give_up);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError || status != 200 ||
        reply->bytesAvailable() > download.max_size) {
        throw Error(reply->errorString());
    }
    return reply->readAll();
}

}  // namespace

bool is_trusted_address(const QUrl& url) {
    return url.isValid() && (url.scheme() == "https" || (url.scheme() == "http" && is_loopback(url)));
}

QUrl trusted_address(const QString& host, const QString& path) {
    QUrl url("https://" + host + path);
    if (is_loopback(url)) url.setScheme("http");
    return url;
}

QByteArray http_get(const Download& download) {
    return fetch(download, Method::get);
}

bool url_responds_ok(const QUrl& url) {
    try {
        fetch({.url = url, .total_timeout_ms = 15000}, Method::head);
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace lumora
