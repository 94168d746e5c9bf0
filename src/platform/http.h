#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>

namespace lumora {

struct Download {
    QUrl url;
    int read_timeout_ms = 10000;  ///< the longest silence of the server
    int total_timeout_ms = 0;     ///< 0: none
    qint64 max_size = 1 << 30;
    /// Told the bytes received so far and the announced size, which is -1 when unknown.
    std::function<void(qint64 received, qint64 size)> progress;
};

/// Whether nobody on the way can change what this address answers: HTTPS, or plain HTTP from this machine.
bool is_trusted_address(const QUrl& url);

/// The trusted address of `path` on a server given as "host" or "host:port".
QUrl trusted_address(const QString& host, const QString& path);

/// GETs a trusted address, following redirects only to such addresses; any failure throws.
/// Windows keep painting meanwhile, but take no input.
QByteArray http_get(const Download& download);

/// Whether a HEAD request for a trusted address is answered with 200. Waits as `http_get` does.
bool url_responds_ok(const QUrl& url);

}  // namespace lumora
