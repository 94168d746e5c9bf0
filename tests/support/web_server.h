#pragma once

#include <QHash>
#include <QTcpServer>

namespace lumora {

/// A web server on the loopback address that runs in the test's own event loop.
class WebServer : public QTcpServer {
public:
    WebServer();

    /// "127.0.0.1:<port>".
    QString host() const;

    void serve(const QString& path, const QByteArray& body);
    /// Answers with exactly these bytes and hangs up; with none, keeps silent and the line open.
    void serve_raw(const QString& path, const QByteArray& answer) { answers_[path] = answer; }

    /// The paths asked for so far.
    QStringList requests;

private:
    void answer(QTcpSocket& client);

    QHash<QString, QByteArray> answers_;
};

}  // namespace lumora
