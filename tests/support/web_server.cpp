#include "support/web_server.h"

#include <QTcpSocket>

namespace lumora {

WebServer::WebServer() {
    if (!listen(QHostAddress::LocalHost)) throw std::runtime_error(errorString().toStdString());
    connect(this, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* client = nextPendingConnection();
        connect(client, &QTcpSocket::readyRead, this, [this, client] { answer(*client); });
    });
}

QString WebServer::host() const {
    return "127.0.0.1:" + QString::number(serverPort());
}

void WebServer::serve(const QString& path, const QByteArray& body) {
    serve_raw(path, "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                        "\r\n\r\n" + body);
}

void WebServer::answer(QTcpSocket& client) {
    if (!client.peek(client.bytesAvailable()).contains("\r\n\r\n")) return;
    requests << QString(client.readAll()).section(' ', 1, 1);
    const QByteArray bytes = answers_.value(requests.last(), "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    if (bytes.isEmpty()) return;
    client.write(bytes);
    client.disconnectFromHost();
}

}  // namespace lumora
